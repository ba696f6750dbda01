unit Kunden;

{ Über diese Einheit: die Kundenverwaltung des Programms. Sie zählt die
  Kunden und grüßt sie mit ihrem Namen, in schönnen Wörtern. }

interface

function Begruessung(const Name: string): string;

implementation

function Begruessung(const Name: string): string;
begin
  { Große Grüße an die Straße. Hier steht ein Fehlerr. }
  Result := 'Guten Morgen, ' + Name + '! Die Kundenverwaltung ist bereit.';
  if Name = '' then
    Result := 'Über Nacht wurde der Kunde gelöscht, leider ohne Warnnung und Nachrict.';
end;

end.
