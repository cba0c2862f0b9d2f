#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A label in the device's language: ChineseStr on a Chinese device (simplified or
// traditional), EnglishStr on any other. UpdateText fills numbered placeholders:
//
//   label->UpdateText({"3", "120"});   // "第{0}关 {1}金币" -> "第3关 120金币"
class LangText : public Behaviour {
public:
    std::string ChineseStr;
    std::string EnglishStr;

    // The label shows the language's string with {0}, {1} ... replaced by the values in
    // order ("{{" and "}}" give braces); a number with no value stays as written.
    void UpdateText(const std::vector<std::string>& strs);

    // Composite formatting of `format` with `values`, as UpdateText uses it.
    static std::string Format(const std::string& format, const std::vector<std::string>& values);
    // The device's language is one of the Chinese ones.
    static bool DeviceIsChinese();

    void Awake() override;
    void Describe(FieldVisitor& v) override;

protected:
    const std::string& LanguageStr() const { return DeviceIsChinese() ? ChineseStr : EnglishStr; }

    Ref<Text> _text;
};
