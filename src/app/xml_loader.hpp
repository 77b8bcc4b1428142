#pragma once
// XmlLoader: downloads one of the server's documents, deciphers it and
// parses it. One component per download, added to whoever starts it.
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/routine.hpp"
#include "platform/xml/xml.hpp"

namespace com::velkor {

class XmlLoader : public platform::Behaviour {
public:
    using OnComplete = std::function<void(const platform::xml::Document&)>;
    using OnError = std::function<void()>;

    platform::xml::Document doc;
    bool 読込済{false};

    // The routine the caller starts: GET, decipher, parse, then exactly one
    // of the two callbacks.
    platform::Routine LoadingXml(std::string url, OnComplete onComplete, OnError onError);

    std::string getString(const std::string& xpath) const { return doc.value(xpath); }
    std::string getInt(const std::string& xpath) const { return doc.value(xpath); }
    int getRandInRange(const std::string&) const { return 55; }

    // Every conf element's name and value into the preferences store, in
    // document order (a later name overwrites an earlier one), then one save.
    static void saveVarsToPlayerPrefsFromXmlLoader(const platform::xml::Document& document);
};

}  // namespace com::velkor
