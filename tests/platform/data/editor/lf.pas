unit Lf;

interface
{ a comment }
end.
