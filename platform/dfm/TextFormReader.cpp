// Reads the text form by recursive descent over a small tokenizer with one token of lookahead.
// Binary data is the one place where the tokens depend on the context: after `{` the parser
// reads hex pairs straight from the text.

#include "platform/dfm/TextForm.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FloatText.h"
#include "platform/dfm/FormMessages.h"
#include "platform/dfm/WideText.h"

#include <cmath>

namespace {

// Scan gives each token one of these kinds. A number written in hex is an Integer like a decimal
// one, and an amount with the suffix c is a Float although its value is held as an integer.
enum class TokenKind { End, Identifier, Integer, Float, String, Symbol };

// A character of a string token: a byte between quotes, or a `#nnn` code.
constexpr char32_t QuotedByte = 0x10000;

// Kind decides which of the other fields mean anything; Line is filled in for each token, the end
// of the text included, so that an error can name it.
struct Token {
    TokenKind Kind = TokenKind::End;
    int Line = 0;
    std::string Text;                              // identifier, symbol, or the number as written
    std::int64_t Integer = 0;                      // integers and currency
    TValueType FloatType = TValueType::vaExtended; // floats: which kind the suffix chose
    std::u32string Characters;                     // strings: QuotedByte | byte, or the code
};

// Only ASCII letters and the underscore count, so a byte above 127 outside quotes ends an
// identifier and is then refused by Scan.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Expects a character that passed IsHexDigit. Setting bit 0x20 folds upper case into lower: 'B' is
// 0x42, becomes 0x62 ('b'), and gives 1 + 10 = 11.
int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Reads one text, once, from front to back. The Parse methods take tokens through Peek and Next,
// which call Scan, and Scan moves position_ and line_ past the token it returns. While a token is
// waiting in lookahead_, both therefore already stand behind it, so code that reads characters
// directly (ReadForm at the end, ParseBinary) may run only when no token is waiting.
class TextFormReader {
public:
    // Keeps a view, not a copy: the text has to stay alive until ReadForm returns.
    explicit TextFormReader(std::string_view text) : text_(text) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            position_ = 3;
    }

    std::unique_ptr<FormObject> ReadForm() {
        auto root = ParseObject(0);
        // ParseObject took its closing 'end' with Next and looked no further, so position_ stands
        // right behind that word and the rest can be checked as plain characters.
        SkipBlanks();
        while (position_ < text_.size() && text_[position_] == '\x1A')
            ++position_;
        if (position_ != text_.size())
            Fail(line_, "end of file expected after the final 'end'");
        return root;
    }

private:
    // Being noreturn lets callers end on it without a return value, as ParseValue does through
    // Expected.
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw EParserError("line " + std::to_string(line) + ": " + what);
    }

    // Names the line of the offending token rather than line_, which may have moved on if another
    // token was scanned since.
    [[noreturn]] void Expected(const std::string& what, const Token& found) const {
        Fail(found.Line, what + " expected, found " + Describe(found));
    }

    static std::string Describe(const Token& token) {
        switch (token.Kind) {
        case TokenKind::End:
            return "end of file";
        case TokenKind::String:
            return "a string";
        case TokenKind::Integer:
        case TokenKind::Float:
            return "number " + Excerpt(token.Text);
        default:
            return "'" + Excerpt(token.Text) + "'";
        }
    }

    // --- characters

    bool AtEnd() const { return position_ >= text_.size(); }
    // The '\0' at the end of the text is no digit, letter or quote, so the scanning loops stop
    // there without a bounds test of their own. A zero byte inside the text looks the same, hence
    // the separate AtEnd where the difference matters.
    char Current() const { return AtEnd() ? '\0' : text_[position_]; }
    char At(std::size_t offset) const {
        return position_ + offset < text_.size() ? text_[position_ + offset] : '\0';
    }

    // Line ends are counted only here, which works because no token can contain one. Every control
    // character is skipped as a blank except the zero byte, which is left for the caller to
    // refuse.
    void SkipBlanks() {
        while (!AtEnd()) {
            const char c = text_[position_];
            // CR LF counts once, at its LF; a CR without an LF behind it counts as a line end
            // itself.
            if (c == '\n' || (c == '\r' && At(1) != '\n'))
                ++line_;
            else if (static_cast<unsigned char>(c) > ' ' || c == '\0')
                return;
            ++position_;
        }
    }

    // --- tokens

    const Token& Peek() {
        // The returned reference points at lookahead_, so it holds only until the token is taken
        // and another one is scanned.
        if (!peeked_) {
            lookahead_ = Scan();
            peeked_ = true;
        }
        return lookahead_;
    }

    Token Next() {
        Peek();
        // The token is moved out below, and clearing the flag makes the next Peek scan a new one
        // instead of returning the emptied one.
        peeked_ = false;
        // ParseProperty needs the line of the last token taken, which line_ no longer tells once a
        // further token has been peeked at.
        lastLine_ = lookahead_.Line;
        return std::move(lookahead_);
    }

    bool PeekSymbol(char symbol) {
        const auto& token = Peek();
        // Comparing one character is enough, since Scan makes symbols of exactly one character.
        return token.Kind == TokenKind::Symbol && token.Text[0] == symbol;
    }

    bool PeekKeyword(std::string_view keyword) {
        const auto& token = Peek();
        return token.Kind == TokenKind::Identifier && SameText(token.Text, keyword);
    }

    static bool IsObjectKeyword(std::string_view word) {
        return SameText(word, "object") || SameText(word, "inherited") || SameText(word, "inline");
    }

    bool PeekObjectKeyword() {
        return Peek().Kind == TokenKind::Identifier && IsObjectKeyword(Peek().Text);
    }

    void ExpectSymbol(char symbol) {
        const Token token = Next();
        if (token.Kind != TokenKind::Symbol || token.Text[0] != symbol)
            Expected(std::string("'") + symbol + "'", token);
    }

    // An identifier of at most `maxLength` characters, as the binary form can hold it.
    std::string ExpectIdentifier(const std::string& what, std::size_t maxLength = 255) {
        Token token = Next();
        if (token.Kind != TokenKind::Identifier)
            Expected(what, token);
        if (token.Text.size() > maxLength)
            Fail(token.Line, what + " longer than " + std::to_string(maxLength) + " characters");
        return std::move(token.Text);
    }

    std::int64_t ExpectInteger(const std::string& what) {
        const Token token = Next();
        if (token.Kind != TokenKind::Integer)
            Expected(what, token);
        return token.Integer;
    }

    // The first character decides the kind of token. A minus sign belongs to a number only when a
    // digit or '$' follows; a plus sign is always a symbol of its own, used to join strings. At
    // the end of the text the token keeps its default kind, End, and asking again gives End again.
    Token Scan() {
        SkipBlanks();
        Token token;
        token.Line = line_;
        if (AtEnd())
            return token;
        const char c = Current();
        if (IsLetter(c)) {
            ScanIdentifier(token);
        } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(At(1)) || At(1) == '$'))) {
            ScanNumber(token);
        } else if (c == '\'' || c == '#') {
            ScanString(token);
        } else if (std::string_view("=:,()[]<>{}+").find(c) != std::string_view::npos) {
            token.Kind = TokenKind::Symbol;
            token.Text = std::string(1, c);
            ++position_;
        } else {
            Fail(line_, "unexpected character " +
                            (static_cast<unsigned char>(c) >= ' '
                                 ? "'" + std::string(1, c) + "'"
                                 : "#" + std::to_string(static_cast<unsigned char>(c))));
        }
        return token;
    }

    void ScanIdentifier(Token& token) {
        token.Kind = TokenKind::Identifier;
        const std::size_t start = position_;
        for (;;) {
            while (IsLetter(Current()) || IsDigit(Current()))
                ++position_;
            // A dot joins the name only when a letter follows, so Items.Strings is a single
            // identifier. In Items.5 the name ends at Items and Scan then refuses the dot.
            if (Current() != '.' || !IsLetter(At(1)))
                break;
            ++position_;
        }
        token.Text = std::string(text_.substr(start, position_ - start));
    }

    // Recognizes the longest number first, then an optional suffix, then insists that nothing else
    // clings to it. token.Text keeps the suffix for messages and for FloatValue, while `number` is
    // the part without it.
    void ScanNumber(Token& token) {
        const std::size_t start = position_;
        const bool negative = Current() == '-';
        if (negative)
            ++position_;
        if (Current() == '$') {
            ++position_;
            ScanHexNumber(token, start, negative);
            return;
        }
        bool isFloat = false;
        while (IsDigit(Current()))
            ++position_;
        if (Current() == '.' && IsDigit(At(1))) {
            isFloat = true;
            ++position_;
            while (IsDigit(Current()))
                ++position_;
        }
        // The 'e' is taken only with digits behind it, directly or after a sign. Otherwise it
        // stays in place and the check after the suffix reports the number as invalid.
        if ((Current() == 'e' || Current() == 'E') &&
            (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
            isFloat = true;
            // Skips the 'e' and the sign or first digit; in 1e+5 the loop below then reads the 5,
            // in 1e5 it finds nothing left to read.
            position_ += 2;
            while (IsDigit(Current()))
                ++position_;
        }
        const std::string number(text_.substr(start, position_ - start));
        token.Text = number;
        const char suffix = static_cast<char>(Current() | 0x20);
        const bool hasSuffix = suffix == 's' || suffix == 'c' || suffix == 'd';
        if (hasSuffix) {
            token.Text += Current();
            ++position_;
        }
        // Without this check 12abc would fall apart into the number 12 and an identifier, and
        // 1.2.3 would fail later with a less clear message.
        if (IsLetter(Current()) || IsDigit(Current()) || Current() == '.')
            Fail(line_, "invalid number " + Excerpt(token.Text + Current()));
        if (hasSuffix && suffix == 'c') {
            ScanCurrency(token, number, isFloat);
            return;
        }
        // A suffix makes a float even of digits without a point: 3s is a single, 3 alone an
        // integer.
        if (hasSuffix || isFloat) {
            token.Kind = TokenKind::Float;
            token.FloatType = !hasSuffix      ? TValueType::vaExtended
                              : suffix == 's' ? TValueType::vaSingle
                                              : TValueType::vaDate;
            return;
        }
        token.Kind = TokenKind::Integer;
        token.Integer = DecimalValue(number);
    }

    std::int64_t DecimalValue(const std::string& number) const {
        const bool negative = number[0] == '-';
        std::uint64_t magnitude = 0;
        for (std::size_t i = negative ? 1 : 0; i < number.size(); ++i) {
            const std::uint64_t digit = number[i] - '0';
            // Tests before multiplying, so the product cannot wrap. With magnitude
            // 1844674407370955161 a digit 5 still fits, giving exactly UINT64_MAX, and a digit 6
            // is refused.
            if (magnitude > (UINT64_MAX - digit) / 10)
                Fail(line_, "integer out of range: " + Excerpt(number));
            magnitude = magnitude * 10 + digit;
        }
        // The negative range reaches one further than the positive one, so -9223372036854775808 is
        // accepted and 9223372036854775808 is not.
        const std::uint64_t limit = negative ? std::uint64_t(INT64_MAX) + 1 : INT64_MAX;
        if (magnitude > limit)
            Fail(line_, "integer out of range: " + Excerpt(number));
        // Negating as unsigned avoids overflow for the smallest value, whose magnitude has no
        // positive counterpart in 64 signed bits.
        return negative ? static_cast<std::int64_t>(0 - magnitude)
                        : static_cast<std::int64_t>(magnitude);
    }

    // Takes the digits as a 64-bit pattern instead of checking a signed range as DecimalValue
    // does: $FFFFFFFFFFFFFFFF is -1, and -$1 is -1 too. `start` lies before the sign and the '$',
    // so that token.Text holds the number as written.
    void ScanHexNumber(Token& token, std::size_t start, bool negative) {
        const std::size_t digitsStart = position_;
        std::uint64_t value = 0;
        while (IsHexDigit(Current())) {
            value = (value << 4) | HexValue(Current());
            ++position_;
        }
        token.Text = std::string(text_.substr(start, position_ - start));
        const std::size_t digits = position_ - digitsStart;
        // More than 16 digits, leading zeros included, would have shifted bits out of `value`; the
        // result is not used in that case.
        if (digits == 0 || digits > 16 || IsLetter(Current()) || IsDigit(Current()))
            Fail(line_, "invalid hexadecimal number " + Excerpt(token.Text));
        token.Kind = TokenKind::Integer;
        token.Integer = static_cast<std::int64_t>(negative ? 0 - value : value);
    }

    // The number before `c` is the stored value itself: the amount times 10000.
    void ScanCurrency(Token& token, const std::string& number, bool isFloat) {
        token.Kind = TokenKind::Float;
        token.FloatType = TValueType::vaCurrency;
        // Plain digits go straight to an integer, so large amounts lose nothing to floating point:
        // 12500c stores 12500, the amount 1.25.
        if (!isFloat) {
            token.Integer = DecimalValue(number);
            return;
        }
        const auto value = FormTextToFloat(number, TValueType::vaExtended);
        // With a point or an exponent the number is rounded to a whole stored value: 1.5e3c stores
        // 1500.
        const long double amount = value ? std::nearbyint(value->AsFloat()) : 0.0L;
        // The upper bound is exclusive because 2 to the 63rd is itself one too large for the cast
        // below. Written as a negated condition, the test would also refuse a NaN.
        if (!value || !(amount >= -0x1p63L && amount < 0x1p63L))
            Fail(line_, "currency value out of range: " + Excerpt(token.Text));
        token.Integer = static_cast<std::int64_t>(amount);
    }

    // Quoted parts and codes that touch each other form one token: 'Don'#39't' gives the five
    // characters of Don't. A blank or line end between them ends the token, and StringValue
    // continues it only after a '+'.
    void ScanString(Token& token) {
        token.Kind = TokenKind::String;
        for (;;) {
            if (Current() == '\'') {
                ++position_;
                for (;;) {
                    if (AtEnd() || Current() == '\r' || Current() == '\n')
                        Fail(line_, "unterminated string");
                    if (Current() == '\'') {
                        // A doubled quote stands for one: the first is stepped over and the second
                        // is stored, so 'a''b' gives a'b. A quote followed by anything else closes
                        // the part.
                        if (At(1) != '\'')
                            break;
                        ++position_;
                    }
                    // The marker lies just above the largest code accepted below, so both fit one
                    // character type and stay distinct: the quoted byte 0xE9 is stored as 0x100E9,
                    // the code #233 as 0xE9.
                    token.Characters.push_back(QuotedByte | static_cast<unsigned char>(Current()));
                    ++position_;
                }
                ++position_;
            } else if (Current() == '#') {
                ++position_;
                if (!IsDigit(Current()))
                    Fail(line_, "character code expected after '#'");
                std::uint32_t code = 0;
                while (IsDigit(Current())) {
                    code = code * 10 + (Current() - '0');
                    // Checked after every digit, so `code` never exceeds 655359 and a long run of
                    // digits cannot wrap around into the valid range.
                    if (code > 0xFFFF)
                        Fail(line_, "character code above 65535");
                    ++position_;
                }
                token.Characters.push_back(code);
            } else {
                return;
            }
        }
    }

    // --- structure

    void CheckDepth(int depth) const {
        // Objects, lists and collections share one count, which bounds the recursion. A value is
        // one level below its object, a list item one below its list, and a value in a collection
        // item two below the collection.
        if (depth > MaxFormNesting)
            Fail(line_, "nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    // Fixes the order inside an object: header, properties, nested objects, 'end'. A property
    // after the first nested object stops both loops and is reported as a missing 'end'.
    std::unique_ptr<FormObject> ParseObject(int depth) {
        CheckDepth(depth);
        auto object = std::make_unique<FormObject>();
        const Token keyword = Next();
        if (keyword.Kind != TokenKind::Identifier || !IsObjectKeyword(keyword.Text))
            Expected("'object'", keyword);
        object->Lines.First = keyword.Line;
        object->Inherited = SameText(keyword.Text, "inherited");
        object->Inline = SameText(keyword.Text, "inline");
        std::string first = ExpectIdentifier("object name or class name");
        // Only the colon tells whether the first identifier was a name; in "object TForm1" it is
        // the class name and Name stays empty.
        if (PeekSymbol(':')) {
            Next();
            object->Name = std::move(first);
            object->ClassName = ExpectIdentifier("class name", 239);
        } else {
            // The identifier was read with the limit for object names, as its role was not known
            // yet, so the lower limit for class names is applied here.
            if (first.size() > 239)
                Fail(line_, "class name longer than 239 characters");
            object->ClassName = std::move(first);
        }
        if (PeekSymbol('[')) {
            Next();
            object->ChildPos = ExpectInteger("child position");
            // The text does not give the width of the number, so the type is the one MakeInteger
            // picks for it. KeepEncodings can later restore another.
            object->ChildPosType = FormValue::MakeInteger(*object->ChildPos).Type;
            ExpectSymbol(']');
        }
        while (Peek().Kind == TokenKind::Identifier && !PeekObjectKeyword() && !PeekKeyword("end"))
            object->Properties.push_back(ParseProperty(depth));
        while (PeekObjectKeyword())
            object->Children.push_back(ParseObject(depth + 1));
        const Token end = Next();
        if (end.Kind != TokenKind::Identifier || !SameText(end.Text, "end"))
            Expected("'end'", end);
        object->Lines.Last = end.Line;
        return object;
    }

    FormProperty ParseProperty(int depth) {
        FormProperty property;
        property.Lines.First = Peek().Line;
        property.Name = ExpectIdentifier("property name");
        // ParseCollection's loop stops only at 'end', so a word such as object inside an item gets
        // this far and is refused here.
        if (IsObjectKeyword(property.Name) || SameText(property.Name, "end"))
            Fail(line_, "property name expected, found '" + property.Name + "'");
        ExpectSymbol('=');
        property.Value = ParseValue(depth + 1);
        // line_ would be wrong here: after a string StringValue has already peeked for a '+',
        // which may have carried line_ to the next property. WriteTextFormOver depends on a
        // property's exact lines to keep them.
        property.Lines.Last = lastLine_;
        return property;
    }

    // Takes the first token of the value and chooses by its kind; the bracketed forms go on
    // reading from behind their opening symbol and take the closing one themselves.
    FormValue ParseValue(int depth) {
        CheckDepth(depth);
        Token token = Next();
        switch (token.Kind) {
        case TokenKind::Identifier:
            return IdentifierValue(std::move(token));
        case TokenKind::Integer:
            return FormValue::MakeInteger(token.Integer);
        case TokenKind::Float:
            return FloatValue(token);
        case TokenKind::String:
            return StringValue(std::move(token.Characters));
        case TokenKind::Symbol:
            switch (token.Text[0]) {
            case '[':
                return ParseSet();
            case '(':
                return ParseList(depth);
            case '{':
                // Next has just taken the brace and nothing has been peeked at since, as
                // ParseBinary requires. A Peek before this call would scan hex digits as numbers
                // or names and lose them.
                return ParseBinary();
            case '<':
                return ParseCollection(depth);
            }
            break;
        case TokenKind::End:
            break;
        }
        Expected("value", token);
    }

    FormValue IdentifierValue(Token token) {
        // Catches a property without a value: in "Caption =" followed by "end", the 'end' must not
        // become an identifier value.
        if (IsObjectKeyword(token.Text) || SameText(token.Text, "end"))
            Expected("value", token);
        if (SameText(token.Text, "True"))
            return FormValue::MakeBool(true);
        if (SameText(token.Text, "False"))
            return FormValue::MakeBool(false);
        if (SameText(token.Text, "nil"))
            return FormValue::MakeOfType(TValueType::vaNil);
        if (SameText(token.Text, "Null"))
            return FormValue::MakeOfType(TValueType::vaNull);
        if (token.Text.size() > 255)
            Fail(token.Line, "identifier longer than 255 characters");
        return FormValue::MakeIdent(std::move(token.Text));
    }

    FormValue FloatValue(const Token& token) {
        // ScanCurrency has already worked out the stored integer, so the text is not converted a
        // second time.
        if (token.FloatType == TValueType::vaCurrency) {
            FormValue value = FormValue::MakeOfType(TValueType::vaCurrency);
            value.Integer = token.Integer;
            return value;
        }
        std::string_view number = token.Text;
        // Drops the suffix that ScanNumber left in the text, 1.5s becoming 1.5. An extended float
        // has no suffix to drop.
        if (token.FloatType != TValueType::vaExtended)
            number.remove_suffix(1);
        auto value = FormTextToFloat(number, token.FloatType);
        if (!value)
            Fail(token.Line, "float out of range: " + Excerpt(token.Text));
        return std::move(*value);
    }

    // Pieces joined with '+' form one string. A code above 127 makes it wide; the quoted bytes
    // of a wide string are code page 1252 characters.
    FormValue StringValue(std::u32string characters) {
        // The '+' and the next piece may stand on later lines, since Scan skips line ends between
        // tokens. This is how a long string is cut into chunks.
        while (PeekSymbol('+')) {
            Next();
            const Token piece = Next();
            if (piece.Kind != TokenKind::String)
                Expected("string", piece);
            characters += piece.Characters;
        }
        bool wide = false;
        for (char32_t c : characters) {
            // Quoted bytes carry the marker and never pass this test, so 'é' as a byte between
            // quotes stays narrow while #233 makes the whole string wide.
            if (c < QuotedByte && c > 127) {
                wide = true;
                break;
            }
        }
        if (wide) {
            // Each character gives one UTF-16 unit. A code is taken as a unit unchanged, so a
            // character beyond 65535 has to be written as two surrogate codes, which meet again
            // here.
            std::u16string text;
            text.reserve(characters.size());
            for (char32_t c : characters)
                text.push_back(c >= QuotedByte ? AnsiCharToWide(c & 0xFF)
                                               : static_cast<char16_t>(c));
            return FormValue::MakeWideString(std::move(text));
        }
        // Masking with 0xFF strips the marker from quoted bytes, 0x100E9 becoming 0xE9, and leaves
        // codes up to 127 as they are.
        std::string text;
        text.reserve(characters.size());
        for (char32_t c : characters)
            text.push_back(static_cast<char>(c & 0xFF));
        return FormValue::MakeString(std::move(text));
    }

    FormValue ParseSet() {
        std::vector<std::string> elements;
        // The empty set needs its own case because the loop below demands an element first, which
        // also makes it refuse a comma right before the ']'.
        if (PeekSymbol(']')) {
            Next();
            return FormValue::MakeSet(std::move(elements));
        }
        for (;;) {
            elements.push_back(ExpectIdentifier("set element"));
            const Token token = Next();
            if (token.Kind == TokenKind::Symbol && token.Text[0] == ']')
                break;
            if (token.Kind != TokenKind::Symbol || token.Text[0] != ',')
                Expected("',' or ']'", token);
        }
        return FormValue::MakeSet(std::move(elements));
    }

    FormValue ParseList(int depth) {
        std::vector<FormValue> values;
        // Items follow each other without separators, and two strings stay two items as long as no
        // '+' stands between them. If the ')' is missing, ParseValue meets the end of the text and
        // raises the error.
        while (!PeekSymbol(')')) {
            // Remembered before parsing, because the item may span lines and line_ may be past it
            // afterwards.
            const int line = Peek().Line;
            values.push_back(ParseValue(depth + 1));
            // The binary form ends a list at a Null type byte.
            if (values.back().Type == TValueType::vaNull)
                Fail(line, "Null as a list item");
        }
        Next();
        return FormValue::MakeList(std::move(values));
    }

    FormValue ParseBinary() {
        std::string bytes;
        for (;;) {
            // Blanks and line ends may stand between pairs but not inside one: "0A 4F" gives the
            // bytes 10 and 4 * 16 + 15 = 79, while "0 A" is refused.
            SkipBlanks();
            if (Current() == '}') {
                ++position_;
                // The brace was not taken through Next, so the line that ParseProperty reads as
                // the end of the value has to be set by hand.
                lastLine_ = line_;
                return FormValue::MakeBinary(std::move(bytes));
            }
            if (AtEnd())
                Fail(line_, "'}' expected, found end of file");
            if (!IsHexDigit(Current()) || !IsHexDigit(At(1)))
                Fail(line_, "pair of hex digits expected in binary data");
            bytes.push_back(static_cast<char>(HexValue(Current()) * 16 + HexValue(At(1))));
            position_ += 2;
        }
    }

    // Each item is the word 'item', an optional index in brackets, properties and its own 'end';
    // '<>' gives an empty collection. Items cannot hold nested objects, only properties, whose
    // values may be collections again.
    FormValue ParseCollection(int depth) {
        std::vector<FormCollectionItem> items;
        while (!PeekSymbol('>')) {
            const Token item = Next();
            if (item.Kind != TokenKind::Identifier || !SameText(item.Text, "item"))
                Expected("'item' or '>'", item);
            FormCollectionItem entry;
            entry.Lines.First = item.Line;
            if (PeekSymbol('[')) {
                Next();
                entry.Index = ExpectInteger("item index");
                entry.IndexType = FormValue::MakeInteger(*entry.Index).Type;
                ExpectSymbol(']');
            }
            // Anything that is no identifier also ends the loop and is then reported by the check
            // for 'end'.
            while (Peek().Kind == TokenKind::Identifier && !PeekKeyword("end"))
                entry.Properties.push_back(ParseProperty(depth + 1));
            const Token end = Next();
            if (end.Kind != TokenKind::Identifier || !SameText(end.Text, "end"))
                Expected("'end'", end);
            entry.Lines.Last = end.Line;
            items.push_back(std::move(entry));
        }
        Next();
        return FormValue::MakeCollection(std::move(items));
    }

    std::string_view text_;
    // The first character not yet scanned; with a token waiting in lookahead_ it lies behind that
    // token.
    std::size_t position_ = 0;
    int line_ = 1;
    // The line of the last token taken (or of the brace that closed binary data).
    int lastLine_ = 1;
    // Holds an unread token only while peeked_ is true; after Next it is a moved-from leftover.
    Token lookahead_;
    bool peeked_ = false;
};

} // namespace

// The reader and its view live only for this call; the tokens copy their characters out of `text`
// as strings. Text that does not parse leaves by exception, so no partly built tree is returned.
std::unique_ptr<FormObject> ReadTextForm(std::string_view text) {
    return TextFormReader(text).ReadForm();
}
