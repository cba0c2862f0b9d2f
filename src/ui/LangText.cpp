/*
 * Chooses between the two strings by the device language, once in Awake and again in each
 * UpdateText call, which passes the chosen string through Format. A component without a Text does
 * nothing.
 */
#include "ui/LangText.h"

#include <charconv>

#include "platform/app/Device.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(LangText);

bool LangText::DeviceIsChinese() {
    const std::string name = Device::LanguageName();
    return name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
}

void LangText::Awake() {
    _text = GetComponent<Text>();
    if (Text* label = _text.Get()) label->text = LanguageStr();
}

void LangText::UpdateText(const std::vector<std::string>& strs) {
    if (Text* label = _text.Get()) label->text = Format(LanguageStr(), strs);
}

namespace {

// The value a placeholder "{n}" or "{n,width}" or "{n:format}" starting at `open` names;
// the index past its closing brace goes into `end`. False when it is no placeholder.
bool Placeholder(const std::string& format, size_t open, size_t& index, size_t& end) {
    // The number must directly follow the brace and be followed by the closing brace, a comma or a
    // colon, so "{}" and "{x}" are refused. A width or format is skipped, not applied: "{0,5}"
    // gives the plain value.
    size_t close = format.find('}', open);
    if (close == std::string::npos) return false;
    const char* first = format.data() + open + 1;
    const char* last = format.data() + close;
    auto [stop, error] = std::from_chars(first, last, index);
    if (error != std::errc() || (stop != last && *stop != ',' && *stop != ':')) return false;
    end = close + 1;
    return true;
}

}  // namespace

std::string LangText::Format(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and not as
        // a value.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        size_t index = 0, end = 0;
        // Scanning resumes after the placeholder, so braces inside an inserted value are not
        // expanded again.
        if (c == '{' && Placeholder(format, i, index, end) && index < values.size()) {
            out += values[index];
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

void LangText::Describe(FieldVisitor& v) {
    v("ChineseStr", ChineseStr);
    v("EnglishStr", EnglishStr);
}
