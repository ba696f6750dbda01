unit Main;

{ The main window: a list of entries with buttons to add and delete them. }

interface

uses
  WinTypes, WinProcs, Classes, Graphics, Forms, Controls, StdCtrls, Dialogs,
  Tally;

type
  TMainForm = class(TForm)
    lstEntries: TListBox;
    edtName: TEdit;
    lblName: TLabel;
    btnAdd: TButton;
    btnDelete: TButton;
    btnAbout: TButton;
    procedure btnAddClick(Sender: TObject);
    procedure btnDeleteClick(Sender: TObject);
    procedure btnAboutClick(Sender: TObject);
  private
    procedure ShowCount;
  end;

var
  MainForm: TMainForm;

implementation

uses About;

{$R *.DFM}

(* Teh status line always shows how many entries the list holds. *)
procedure TMainForm.ShowCount;
begin
  Caption := 'Address Book - ' + IntToStr(EntryCount(lstEntries.Items)) + ' entries';
end;

procedure TMainForm.btnAddClick(Sender: TObject);
begin
  if edtName.Text = '' then
    MessageDlg('Please type a name first.', mtInformation, [mbOK], 0)
  else if lstEntries.Items.IndexOf(edtName.Text) >= 0 then
    MessageDlg('This name is allready in the list.', mtWarning, [mbOK], 0)
  else
  begin
    lstEntries.Items.Add(edtName.Text); { the list is sorted, so it finds its place }
    edtName.Text := '';
  end;
  ShowCount;
end;

{ Delete the curent entry after asking the user. }
procedure TMainForm.btnDeleteClick(Sender: TObject);
begin
  if lstEntries.ItemIndex < 0 then
    Exit;
  if MessageDlg('Are you shure you want to delete this entry?', mtConfirmation,
    [mbYes, mbNo], 0) = mrYes then
    lstEntries.Items.Delete(lstEntries.ItemIndex);
  ShowCount;
end;

procedure TMainForm.btnAboutClick(Sender: TObject);
begin
  AboutBox.ShowModal;
end;

end.
