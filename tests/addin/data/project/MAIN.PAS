unit Main;

{ The main form of the adress book. }

interface

uses
  Forms;

{$I CONSTS.INC}

type
  TMainForm = class(TForm)
  end;

var
  MainForm: TMainForm;

implementation

{$R *.DFM}
{$I MSGS.INC}

procedure Greet;
begin
  ShowMessage('Welcome to the adress book');
end;

end.
