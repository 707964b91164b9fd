// The control handler for a skin type code.
#pragma once

class SkinWnd;

// A new handler for the type code, built for `pParent` (the skinned window that owns the
// control), or none for a type without a handler or when memory runs out. The handler keeps the
// type it was built for.
SkinWnd* CreateSkinHandler(int nType, SkinWnd* pParent);
