unit About;

{ Who wrote it. }

interface

implementation

const
  Author = 'Writen by the team';

end.
