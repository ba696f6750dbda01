#include "review/window/Highlight.h"

#include "platform/Conversions.h"
#include "platform/Profile.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr std::array<THighlightAttribute, 8> DefaultAttributes{{
    {skPlain, clBlack, clWhite, 0},
    {skIdentifier, clBlack, clWhite, 0},
    {skReserved, clBlack, clWhite, fsBold},
    {skComment, clBlack, clWhite, fsItalic},
    {skString, clRed, clWhite, 0},
    {skSymbol, clTeal, clWhite, 0},
    {skNumber, clBlack, clWhite, 0},
    {skSelection, clWhite, clHighlight, 0},
}};

// The DELPHI.INI keys of the first seven records, in the order they are read: the plain record
// first, since the others may take its colours.
constexpr std::array<std::string_view, 7> HighlightKeys{
    "Plain_text", "Identifier", "Reserved_word", "Comment", "String", "Symbol", "Number"};

constexpr std::string_view SettingsFile = "DELPHI.INI";
constexpr std::string_view DefaultFontName = "Courier New";
constexpr std::int16_t DefaultFontSize = 9;
constexpr size_t MaxFontName = 40;
constexpr size_t MaxLine = 255;

constexpr std::array<TColor, 16> IndexColors{clBlack, clMaroon,  clGreen, clOlive, clNavy, clPurple,
                                             clTeal,  clSilver,  clGray,  clRed,   clLime, clYellow,
                                             clBlue,  clFuchsia, clAqua,  clWhite};

TColor ColorOfIndex(int index) {
    return index >= 0 && index < static_cast<int>(IndexColors.size())
               ? IndexColors[static_cast<size_t>(index)]
               : clBlack;
}

int FieldValue(std::string_view field) {
    return ParseInteger(field).value_or(0);
}

// Takes the last field off `rest`: the text after its last comma, which is looked for from the
// next-to-last character on, so a field has at least one character. None when there is no
// such comma.
std::optional<std::string_view> TakeLastField(std::string_view& rest) {
    if (rest.size() < 2)
        return std::nullopt;
    size_t comma = rest.rfind(',', rest.size() - 2);
    if (comma == std::string_view::npos)
        return std::nullopt;
    std::string_view field = rest.substr(comma + 1);
    rest = rest.substr(0, comma);
    return field;
}

// Reads "...,style,plainText,plainBack,text,back" into `record`. Every field is found before
// anything changes, so a value that is too short leaves the record as it was. The flags are
// applied in order, so the plain record's own value sees its colours just set.
void ParseHighlightValue(std::string_view value, THighlightAttribute& record) {
    std::array<std::string_view, 5> fields; // back, text, plain back, plain text, style
    for (std::string_view& field : fields) {
        std::optional<std::string_view> taken = TakeLastField(value);
        if (!taken)
            return;
        field = *taken;
    }
    record.Background = ColorOfIndex(FieldValue(fields[0]));
    record.TextColor = ColorOfIndex(FieldValue(fields[1]));
    if (FieldValue(fields[2]) == 1)
        record.Background = AttributeOf(skPlain).Background;
    if (FieldValue(fields[3]) == 1)
        record.TextColor = AttributeOf(skPlain).TextColor;
    record.Style = 0;
    for (char c : fields[4].substr(0, 3)) {
        if (c == 'B')
            record.Style |= fsBold;
        else if (c == 'I')
            record.Style |= fsItalic;
        else if (c == 'U')
            record.Style |= fsUnderline;
    }
}

// The selected columns [a, b] of `line`, 1-based; a > b (or 0) where nothing of it is selected.
// The end the editor gives is the place just behind the selection.
std::pair<int, int> SelectionSpan(int line, int n, int hbLine, int hbCol, int heLine, int heCol) {
    const int e = heCol > 0 ? heCol - 1 : 0;
    int a = 0, b = 0;
    if (hbLine < line && line < heLine)
        return {1, n};
    if (hbLine == line) {
        a = hbCol;
        if (heLine >= line)
            b = n;
    }
    if (heLine == line) {
        b = e;
        if (hbLine < line)
            a = 1;
    }
    return {a, b};
}

} // namespace

std::array<THighlightAttribute, 8> HighlightAttributes = DefaultAttributes;
std::string EditorFontName{DefaultFontName};
std::int16_t EditorFontSize = DefaultFontSize;

void InitHighlight() {
    HighlightAttributes = DefaultAttributes;
    SyntaxList.reset();
    EditorFontName = DefaultFontName;
    EditorFontSize = DefaultFontSize;
    ReadHighlightSettings();
}

void ReadHighlightSettings() {
    for (size_t i = 0; i < HighlightKeys.size(); ++i) {
        std::string value =
            GetPrivateProfileString("Highlight", HighlightKeys[i], "", SettingsFile);
        if (!value.empty())
            ParseHighlightValue(value, HighlightAttributes[i]);
    }
    EditorFontName = GetPrivateProfileString("Editor", "FontName", DefaultFontName, SettingsFile)
                         .substr(0, MaxFontName);
    EditorFontSize = static_cast<std::int16_t>(
        GetPrivateProfileInt("Editor", "FontSize", DefaultFontSize, SettingsFile));
}

THighlightAttribute& AttributeOf(char kind) {
    for (THighlightAttribute& attribute : HighlightAttributes)
        if (attribute.Kind == kind)
            return attribute;
    return HighlightAttributes[0];
}

void DrawSyntaxLine(const TSyntaxList* States, TObject*, TCanvas* EditorCanvas, TRect LineRect,
                    const char* S, int, int Line, int, int, int HBLine, int HBCol, int HELine,
                    int HECol, bool& WasDrawn) {
    if (!States) {
        WasDrawn = false;
        return;
    }
    WasDrawn = true;
    const std::string_view text(S ? S : "", S ? strnlen(S, MaxLine) : 0);
    const int n = static_cast<int>(text.size());
    const auto [a, b] = SelectionSpan(Line, n, HBLine, HBCol, HELine, HECol);
    TCanvas& canvas = *EditorCanvas;
    int x = LineRect.Left;
    canvas.FillRect(LineRect);
    if (n == 0)
        return;
    std::string kinds = GetLineKinds(Line, *States);
    kinds.resize(static_cast<size_t>(n), skPlain);
    // A selection may end past the line's last character (the editor's place behind it).
    if (a > 0)
        for (int i = a; i <= std::min(b, n); ++i)
            kinds[static_cast<size_t>(i - 1)] = skSelection;
    for (size_t start = 0; start < text.size();) {
        size_t end = kinds.find_first_not_of(kinds[start], start);
        if (end == std::string::npos)
            end = text.size();
        const THighlightAttribute& attribute = AttributeOf(kinds[start]);
        canvas.Font().SetColor(attribute.TextColor);
        canvas.Brush().SetColor(attribute.Background);
        canvas.Font().SetStyle(attribute.Style);
        const std::string_view run = text.substr(start, end - start);
        canvas.TextOut(x, LineRect.Top + 1, run);
        x += canvas.TextWidth(run);
        start = end;
    }
}

void DrawHighlightedLine(TObject* Sender, TCanvas* EditorCanvas, TRect LineRect, const char* S,
                         int Len, int Line, int LinePos, int Count, int HBLine, int HBCol,
                         int HELine, int HECol, bool& WasDrawn) {
    DrawSyntaxLine(SyntaxList.get(), Sender, EditorCanvas, LineRect, S, Len, Line, LinePos, Count,
                   HBLine, HBCol, HELine, HECol, WasDrawn);
}
