/*
 * Declares the model document for parts, which adds just its kind, its type and its component.
 */
#pragma once

#include "app/Documents/KestraleModelDoc.h"

/// The document of a part.
class VYxPartDoc : public KestraleModelDoc {
 public:
  static constexpr const char16_t* kKind = u"Part";

  OZxDocument::EType GetDocumentType() const override { return OZxDocument::kPart; }

 private:
  ZObRef<WNxComponent> MakeComponent(ZObSegment& segment) const override;
};
