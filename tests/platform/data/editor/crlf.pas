unit Crlf;

interface
{ a comment }
end.
