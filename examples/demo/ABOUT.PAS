unit About;

{ The about box. Its form is stored as text, as later versions of the
  IDE write them. }

interface

uses
  WinTypes, WinProcs, Classes, Graphics, Forms, Controls, StdCtrls, Buttons;

type
  TAboutBox = class(TForm)
    lblTitle: TLabel;
    lblVersion: TLabel;
    lblCopyright: TLabel;
    btnOk: TBitBtn;
  end;

var
  AboutBox: TAboutBox;

implementation

{$R *.DFM}

end.
