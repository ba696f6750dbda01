unit Tally;

{ Counting the entries of the list. }

interface

uses Classes;

{$I TALLY.INC}

function EntryCount(Items: TStrings): Integer;

implementation

function EntryCount(Items: TStrings): Integer;
begin
  Result := Items.Count;
  if Result > MaxEntries then
    raise EListError.Create('Too many entires in the list');
end;

end.
