#pragma once
// The syntax kinds: one character per character of a source line. The line painter's attribute
// records and every client of the syntax states compare against these characters.

inline constexpr char skPlain = 'd';      // lines without a state; the painter's fallback
inline constexpr char skIdentifier = 'i'; // identifiers, other code, text after a closed comment
inline constexpr char skReserved = 'r';
inline constexpr char skComment = 'c'; // delimiters included
inline constexpr char skString = 's';  // quotes included
inline constexpr char skSymbol = 'y';
inline constexpr char skNumber = 'n';
inline constexpr char skSelection = 'h'; // painted over the selection, never by the lexer
