program NoFinal;
begin
  Caption := 'Hello';
end.