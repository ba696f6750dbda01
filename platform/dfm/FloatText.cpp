/*
 * Converts between the stored bytes of a float and its decimal text, working in the value's own
 * type throughout: long double, float or double for vaExtended, vaSingle and vaDate. Towards text,
 * a candidate is printed, parsed again and compared bit by bit, and a second candidate is tried if
 * the first fails. Towards bytes, the same parser is used, so the check made while printing also
 * holds for a later reading.
 */
#include "platform/dfm/FloatText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Decimal text to the nearest T, whatever the program's locale. A value below the smallest
// normal number reads as the denormal (or zero) it rounds to.
template <typename T> std::optional<T> Parse(std::string_view text) {
    // The strto functions would also take leading blanks, "inf", "nan" and hexadecimal numbers.
    // This filter keeps them out; misplaced characters such as in "1.5.2" are caught by the end
    // check below.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    // Created once, on first use. The strto functions without a locale argument would expect the
    // decimal comma under some program locales.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // A view need not end with a null byte, which the strto functions need.
    const std::string copy(text);
    char* end = nullptr;
    T value{};
    if constexpr (std::is_same_v<T, float>)
        value = strtof_l(copy.c_str(), &end, cLocale);
    else if constexpr (std::is_same_v<T, double>)
        value = strtod_l(copy.c_str(), &end, cLocale);
    else
        value = strtold_l(copy.c_str(), &end, cLocale);
    // Both the whole text must be consumed and the result be finite; a number too large for T
    // comes back as infinity.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A long double takes more room in memory than its 10 meaningful bytes. The padding holds no
// defined value, so copies and comparisons must leave it out.
template <typename T> constexpr std::size_t StoredSize() {
    return std::is_same_v<T, long double> ? 10 : sizeof(T);
}

// The bits, not the values: 0 and -0 are equal values but not the same number to write back.
template <typename T> bool SameBits(T a, T b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(&a, &b, StoredSize<T>()) == 0;
}

// "-1.2345e+06" (the scientific form of to_chars) in the general format of the old IDEs.
std::string General(std::string_view scientific) {
    std::string result;
    if (scientific.front() == '-') {
        result.push_back('-');
        scientific.remove_prefix(1);
    }
    const auto e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.')
            digits.push_back(c);
    }
    int exponent = 0;
    const auto exponentText = scientific.substr(e + 1);
    // from_chars accepts a minus sign but no plus, so a leading '+' is skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+'),
                    exponentText.data() + exponentText.size(), exponent);
    // 1.50000000000000e+00 leaves the digits "15". One digit always stays, so zero keeps its "0".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        exponent = 0;
    // Exponents from -4 to 14 are written out: 0.0001 stays as it is, while 0.00001 becomes 1E-5
    // and 10 to the 15th becomes 1E15.
    if (exponent < -4 || exponent >= 15) {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += "." + digits.substr(1);
        return result + "E" + std::to_string(exponent);
    }
    // For 1.5e-3 the digits are "15" and two zeros go in front, giving 0.0015.
    if (exponent < 0)
        return result + "0." + std::string(-exponent - 1, '0') + digits;
    const std::size_t integerDigits = exponent + 1;
    // Too few digits for the integer part are filled up with zeros: "12" with exponent 3 becomes
    // 1200. Otherwise the point goes inside, so "12345" with exponent 2 becomes 123.45.
    if (digits.size() <= integerDigits)
        return result + digits + std::string(integerDigits - digits.size(), '0');
    return result + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// `value` in the general format with 15 significant digits, or with `digits` = 0 the fewest
// that give back the value of type T.
template <typename T> std::string FormatDigits(T value, int digits) {
    char buffer[64];
    // The precision counts digits after the point, hence one less. Widening to long double is
    // exact and harmless there, but the shortest form needs the value in its own type, or it would
    // get digits that only a wider type requires.
    const auto result =
        digits > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long double>(value),
                            std::chars_format::scientific, digits - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return General(std::string_view(buffer, result.ptr - buffer));
}

template <typename T> bool ReadsBack(const std::string& text, T value) {
    const auto back = Parse<T>(text);
    return back && SameBits(*back, value);
}

template <typename T> std::optional<std::string> Format(T value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // As a double, one third fails with 15 digits and comes out as 0.3333333333333333, with 16. If
    // the shortest form fails too, the bits are an encoding that parsing does not produce, and
    // there is no text.
    std::string text = FormatDigits(value, 15);
    if (ReadsBack(text, value))
        return text;
    text = FormatDigits(value, 0);
    if (ReadsBack(text, value))
        return text;
    return std::nullopt;
}

template <typename T> T Stored(const FormValue& value) {
    // Zeroed first, since for a long double the copy fills only the 10 stored bytes.
    T result{};
    std::memcpy(&result, value.FloatBytes.data(), StoredSize<T>());
    return result;
}

// `T` must be the C++ type that belongs to `type`; the two switches below keep that pairing.
template <typename T> std::optional<FormValue> Make(std::string_view text, TValueType type) {
    const auto parsed = Parse<T>(text);
    if (!parsed)
        return std::nullopt;
    FormValue value = FormValue::MakeOfType(type);
    std::memcpy(value.FloatBytes.data(), &*parsed, StoredSize<T>());
    return value;
}

} // namespace

std::optional<std::string> FloatToFormText(const FormValue& value) {
    switch (value.Type) {
    case TValueType::vaExtended: {
        auto text = Format(Stored<long double>(value));
        // An exponent is enough to mark a float, so 1E20 stays, while 5 becomes 5.0. The other two
        // types return a bare 5.
        if (text && text->find_first_of(".E") == std::string::npos)
            *text += ".0";
        return text;
    }
    case TValueType::vaSingle:
        return Format(Stored<float>(value));
    case TValueType::vaDate:
        return Format(Stored<double>(value));
    default:
        return std::nullopt;
    }
}

// Each type is parsed directly in its own precision. Going through long double would round twice
// and could miss the nearest value.
std::optional<FormValue> FormTextToFloat(std::string_view text, TValueType type) {
    switch (type) {
    case TValueType::vaExtended:
        return Make<long double>(text, type);
    case TValueType::vaSingle:
        return Make<float>(text, type);
    case TValueType::vaDate:
        return Make<double>(text, type);
    default:
        return std::nullopt;
    }
}
