unit Tally;

interface

{ Counts the entires. }

implementation

{$R *.DFM}

const
  Title = 'Totl of entries';

end.