/*
 * Makes the kind of list that `GetBodyDisplayList` casts to unchecked.
 */
#include "host/Scene/GJxBodyDLNode.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(GJxBodyDLNode);

ZObRef<GJxDisplayList> GJxBodyDLNode::MakeDisplayList(ZObSegment& segment) const {
  return ZObNew<GJxBodyDisplayList>(segment);
}
