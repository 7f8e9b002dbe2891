#pragma once
// A component that shows a localized text its own way (a typewriter that
// reveals it letter by letter, for example) implements this: a localized text
// item on the same object hands it the text instead of writing the object's
// Text itself.
#include <string>

namespace fl {

class LocalizedTextSink {
public:
    virtual ~LocalizedTextSink() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
};

}  // namespace fl
