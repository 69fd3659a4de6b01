#pragma once
// The distributions element: individuals, their name groups (a text node holding the name,
// then the accounts) and the accounts.

#include "platform/CString.h"
#include "platform/XmlDom.h"

// Null when no individual has that `id`.
IXMLDOMNodePtr FindIndividual(const CString& id);
// The text of the group's first child when that is the name's text node, else empty.
CString GroupName(const IXMLDOMNodePtr& group);
// Replaces the name's text node, or puts one first when the group has none.
void SetGroupName(IXMLDOMNodePtr group, const CString& name);
// The first (or the last) group of an individual with that name; null when there is none.
IXMLDOMNodePtr FindGroup(const IXMLDOMNodePtr& individual, const CString& name);
IXMLDOMNodePtr FindLastGroup(const IXMLDOMNodePtr& individual, const CString& name);
// The first account of a group with that name; null when there is none.
IXMLDOMNodePtr FindAccount(const IXMLDOMNodePtr& group, const CString& name);
// The first account of the individual's first group; null when either is missing.
IXMLDOMNodePtr FirstAccount(const IXMLDOMNodePtr& individual);
// Names a copied account "account" with zero balance, amount and draw.
void ResetAccount(const IXMLDOMNodePtr& account);
