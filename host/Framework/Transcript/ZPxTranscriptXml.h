#pragma once

#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Framework/Transcript/ZPxTranscriptValues.h"

/// An element is written as its XML text.
template <>
struct ZPxTranscriptValue<NZxXmlElement> {
  static ZPxTerm Write(const NZxXmlElement& element) { return ZPxRecordSyntax::Quote(element.xml()); }

  static std::optional<NZxXmlElement> Read(std::u16string_view term) {
    const auto text = ZPxRecordSyntax::Unquote(term);
    if (!text) return std::nullopt;
    NZxXmlElement element;
    try {
      if (!text->empty()) element.xml(*text);
    } catch (const NZxXmlElement::exception&) {
      return std::nullopt;
    }
    return element;
  }
};
