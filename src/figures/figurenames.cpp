#include "figures/figurenames.h"

#include <algorithm>

#include "platform/regularfile.h"

namespace zt {

namespace {

struct CodePoint {
    char32_t value;
    std::size_t size;
};

// The code point that starts at s[i]; nothing for a byte that starts no valid UTF-8
// sequence there: a stray continuation byte, a cut sequence, an overlong form, a
// surrogate or a value beyond U+10FFFF.
std::optional<CodePoint> DecodeAt(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return CodePoint{lead, 1};
    // The lead byte's high bits give the length, the rest the value's first bits; each
    // length has a least value, below which the form is overlong.
    struct Form {
        unsigned char mask, bits;
        std::size_t size;
        char32_t least;
    };
    static constexpr Form kForms[] = {
        {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : kForms)
        if ((lead & f.mask) == f.bits) form = &f;
    if (form == nullptr) return std::nullopt;
    const std::size_t size = form->size;
    char32_t value = lead & static_cast<unsigned char>(~form->mask);
    if (s.size() - i < size) return std::nullopt;
    for (std::size_t k = 1; k < size; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (b & 0x3F);
    }
    if (value < form->least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, size};
}

// What would break a tooltip into lines or show as a box: the C0 and C1 controls, DEL,
// and the Unicode line and paragraph separators; and the byte order mark, which shows as
// nothing and would be taken for the file's own mark at the start of the first line.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

// The name one side of a line gives, controls dropped and spaces at the ends trimmed;
// nothing when it is no UTF-8, empty or too long.
std::optional<std::string> CleanName(std::string_view part) {
    std::string out;
    for (std::size_t i = 0; i < part.size();) {
        const std::optional<CodePoint> c = DecodeAt(part, i);
        if (!c) return std::nullopt;
        if (!IsControl(c->value)) out.append(part.substr(i, c->size));
        i += c->size;
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    if (out.size() > kMaxNameSize) return std::nullopt;
    return out;
}

}  // namespace

std::optional<FigureName> FigureNames::of(std::size_t record) const {
    const auto e = std::lower_bound(entries_.begin(), entries_.end(), record,
                                    [](const Entry& x, std::size_t r) { return x.record < r; });
    if (e == entries_.end() || e->record != record) return std::nullopt;
    return FigureName{text_.substr(e->at, e->germanSize),
                      text_.substr(e->at + e->germanSize, e->englishSize)};
}

FigureNames ParseFigureNames(std::string_view bytes) {
    FigureNames names;
    // An editor may have put a byte order mark in front; it belongs to no name.
    std::size_t at = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A last line without its line feed may be cut short: it is no line.
    for (std::size_t end = 0; (end = bytes.find('\n', at)) != std::string_view::npos;
         at = end + 1) {
        const std::string_view line = bytes.substr(at, end - at);
        const std::size_t record = names.lines_++;
        // Neither byte occurs inside a multi-byte sequence, so they are found on the bytes.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
            continue;
        const std::optional<std::string> german = CleanName(line.substr(0, tab));
        const std::optional<std::string> english = CleanName(line.substr(tab + 1));
        if (!german || !english) continue;
        names.entries_.push_back({record, names.text_.size(), german->size(), english->size()});
        names.text_ += *german;
        names.text_ += *english;
    }
    return names;
}

FigureNames LoadFigureNames(const std::filesystem::path& path) {
    std::string bytes;
    if (ReadRegularFile(path, kMaxNamesFileSize, bytes) != ReadOutcome::kRead) return {};
    return ParseFigureNames(bytes);
}

bool NameStorable(std::string_view name) {
    const std::optional<std::string> clean = CleanName(name);
    return clean && *clean == name;
}

std::string EncodeFigureNames(const std::vector<FigureName>& names) {
    std::string out;
    for (const FigureName& n : names) {
        if (NameStorable(n.german) && NameStorable(n.english)) {
            out += n.german;
            out += '\t';
            out += n.english;
        }
        out += '\n';
    }
    return out;
}

}  // namespace zt
