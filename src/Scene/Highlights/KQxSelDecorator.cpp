/*
 * Draws extras after a selection's highlight through a decorator that the selection owns. The
 * utility attaches an arrow decorator to a geometry selection, switches it on or off, and runs it
 * followed by its successor.
 */
#include "src/Scene/Highlights/KQxSelDecorator.h"

#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

void KQxSelArrowDecorator::Decorate(GJxGraphicsContext& context) {
  if (!Owner()) return;
  const HWxStateScope state(context.GetDrawTarget(), Owner()->NetXform());
  Owner()->DrawDirectionArrow(context.GetDrawTarget());
}

bool KQxSelDecoratorUtil::AddArrowDecorator(GJxSelection* selection, std::shared_ptr<KQxSelDecoratorInterface> next) {
  auto* const geometry = SelectionCast<KQxGeometrySelection>(selection);
  if (!geometry || geometry->m_decorator) return false;
  geometry->m_decorator = std::make_shared<KQxSelArrowDecorator>(geometry, std::move(next));
  return true;
}

void KQxSelDecoratorUtil::Decorate(const KQxGeometrySelection& selection, GJxGraphicsContext& context) {
  const auto& first = selection.m_decorator;
  // Only the first decorator's flag is read, so disabling it silences the second as well.
  if (!first || !first->m_enabled) return;
  first->Decorate(context);
  if (first->m_next) first->m_next->Decorate(context);
}

void KQxSelDecoratorUtil::EnableDecorator(KQxGeometrySelection& selection, bool enabled) {
  if (selection.m_decorator) selection.m_decorator->m_enabled = enabled;
}
