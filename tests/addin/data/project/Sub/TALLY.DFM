object TallyForm: TTallyForm
  Left = 200
  Top = 120
  Caption = 'Tally of entires'
  Hint = 'Résumé by name'
  object lblTotal: TLabel
    Left = 8
    Top = 8
    Caption = 'Totl:'
  end
end
