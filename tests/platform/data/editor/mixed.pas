unit Mixed;
line two
line threeline four


end.