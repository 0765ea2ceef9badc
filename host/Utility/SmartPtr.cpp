/*
 * Gives up one hold on an object, deleting it with the last.
 */
#include "host/Utility/SmartPtr.h"

void CountedObj::Release() const {
  if (--m_count == 0) delete this;
}
