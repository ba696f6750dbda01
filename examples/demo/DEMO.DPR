program Demo;

{ A small address book. It keeps its entries sorted by name and shows
  how many there are in the status line. }

uses
  Forms,
  Main in 'MAIN.PAS' {MainForm},
  About in 'ABOUT.PAS' {AboutBox},
  Tally in 'TALLY.PAS';

{$R *.RES}

begin
  Application.Title := 'Adress Book';
  Application.CreateForm(TMainForm, MainForm);
  Application.CreateForm(TAboutBox, AboutBox);
  Application.Run;
end.
