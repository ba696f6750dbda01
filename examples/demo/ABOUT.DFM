object AboutBox: TAboutBox
  Left = 240
  Top = 160
  BorderStyle = bsDialog
  Caption = 'Abuot'
  ClientHeight = 140
  ClientWidth = 260
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  PixelsPerInch = 96
  TextHeight = 13
  object lblTitle: TLabel
    Left = 16
    Top = 16
    Width = 120
    Height = 13
    Caption = 'Adress Book'
  end
  object lblVersion: TLabel
    Left = 16
    Top = 40
    Width = 80
    Height = 13
    Caption = 'Vesion 1.0'
  end
  object lblCopyright: TLabel
    Left = 16
    Top = 64
    Width = 160
    Height = 13
    Caption = 'Copyright 1996'
  end
  object btnOk: TBitBtn
    Left = 92
    Top = 96
    Width = 75
    Height = 28
    TabOrder = 0
    Kind = bkOK
  end
end
