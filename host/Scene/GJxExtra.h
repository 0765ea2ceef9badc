#pragma once

#include "host/Database/ZObEvent.h"

/// The base of a node class's nested `Extra`, through which a library above supplies the node's behaviour. Each
/// object of `Hook`, or of a class derived from it, is the one that nodes call from its construction until a later
/// one is constructed; its destruction gives the place back. Define one at namespace scope.
template <class Hook>
class GJxExtraChain {
 public:
  GJxExtraChain() : m_next(std::exchange(c_pExtra, this)) {}
  GJxExtraChain(const GJxExtraChain&) = delete;
  virtual ~GJxExtraChain() {
    GJxExtraChain** link = &c_pExtra;
    while (*link != this) link = &(*link)->m_next;
    *link = m_next;
  }

  /// The latest hook; a plain `Hook` when there is none.
  static Hook& Head() {
    if (!c_pExtra) static Hook plain;
    return static_cast<Hook&>(*c_pExtra);
  }

  /// Whether the hook is the design application's own.
  virtual bool IsKestrale() const { return false; }

 private:
  static inline constinit GJxExtraChain* c_pExtra = nullptr;

  GJxExtraChain* m_next;
};

/// The hooks of a node that follows a document object. `Hook` derives from this and adds its own.
template <class Node, class Hook>
class GJxNodeExtra : public GJxExtraChain<Hook> {
 public:
  /// The node has been given its object, or has been loaded: the place to tag it and to subscribe.
  virtual void OnInitialize(Node&) {}
  virtual void OnTerminate(Node&) {}
  virtual bool OnEvent(Node&, const ZObEvent&) { return false; }
  /// Something that the node observed is gone.
  virtual void Erased(Node&) {}
};

/// Goes between a node class and its base, and passes the node's life on to the head of `Node::Extra`:
///
///     class KQxGadgetNode : public GJxExtended<KQxGadgetNode, GJxGroupNode> {
///       ZOB_CLASS(KQxGadgetNode, GJxGroupNode);
///      public:
///       class Extra : public GJxNodeExtra<KQxGadgetNode, Extra> { ... };
template <class Node, class Base>
class GJxExtended : public Base {
 public:
  bool OnEvent(const ZObEvent& event) override { return Node::Extra::Head().OnEvent(Self(), event); }
  void Erased(const ZObNotifier*) override { Node::Extra::Head().Erased(Self()); }

 protected:
  using Base::Base;

  void OnInitialize() override { Node::Extra::Head().OnInitialize(Self()); }
  void OnTerminate() override { Node::Extra::Head().OnTerminate(Self()); }

 private:
  Node& Self() { return static_cast<Node&>(*this); }
};
