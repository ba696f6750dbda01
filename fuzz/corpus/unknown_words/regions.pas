s := 'E&xit Tom&&Jerry';
{ a comment

across lines } (* and *) x := 'strng
