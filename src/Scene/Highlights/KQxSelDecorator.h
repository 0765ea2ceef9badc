#pragma once

#include <memory>

class GJxGraphicsContext;
class GJxSelection;
class KQxGeometrySelection;

/// Something more to draw after the highlight of a selection.
class KQxSelDecoratorInterface {
 public:
  /// `next` is drawn after this one.
  explicit KQxSelDecoratorInterface(KQxGeometrySelection* owner, std::shared_ptr<KQxSelDecoratorInterface> next = {})
      : m_owner(owner), m_next(std::move(next)) {}
  virtual ~KQxSelDecoratorInterface() = default;

  virtual void Decorate(GJxGraphicsContext& context) = 0;

 protected:
  /// It holds the decorator, and so outlives it.
  KQxGeometrySelection* Owner() const { return m_owner; }

 private:
  friend class KQxSelDecoratorUtil;

  KQxGeometrySelection* m_owner;
  bool m_enabled = true;
  std::shared_ptr<KQxSelDecoratorInterface> m_next;
};

/// Shows which way a selection runs when it is taken as a direction. See `KQxGeometrySelection::DrawDirectionArrow`.
class KQxSelArrowDecorator : public KQxSelDecoratorInterface {
 public:
  using KQxSelDecoratorInterface::KQxSelDecoratorInterface;

  void Decorate(GJxGraphicsContext& context) override;
};

class KQxSelDecoratorUtil {
 public:
  /// False, with nothing changed, unless this is a geometry selection that has no decorator yet.
  static bool AddArrowDecorator(GJxSelection* selection, std::shared_ptr<KQxSelDecoratorInterface> next = {});
  /// Draws the selection's decorator and the one after it, unless the first is disabled.
  static void Decorate(const KQxGeometrySelection& selection, GJxGraphicsContext& context);
  static void EnableDecorator(KQxGeometrySelection& selection, bool enabled);
};
