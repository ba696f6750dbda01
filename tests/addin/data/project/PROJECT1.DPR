program Project1;

{ The adress book: the project file names its units. }

uses
  Forms,
  Main in 'MAIN.PAS' {MainForm},
  Tally in 'SUB\TALLY.PAS' {TallyForm},
  About in 'ABOUT.PAS';

{$R *.RES}
{$I VERSION.INC}

begin
  Application.Title := 'Adress Book';
  Application.CreateForm(TMainForm, MainForm);
  Application.Run;
end.
