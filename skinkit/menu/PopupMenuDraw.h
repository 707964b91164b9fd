// Measuring and drawing a popup menu's items from the skin's PopupMenu object.
#pragma once

#include "window/SkinPopupInfo.h"

class PopupMenuSkinObject;
class SkinMenu;
class SkinMenuItem;

// The height of an item: the larger of "TEST" in ITEM.FONT and the normal images' size, plus the
// item's top and bottom margins and 2.
int GetPopupItemHeight(HDC hdc, const PopupMenuSkinObject& object, HIMAGELIST normalImages);
// The popup's window size for the menu: the widest text (a tab counts four blanks), the frame's
// side parts, the item margins and a square of the item's height at each end; the items' height
// and the frame's top and bottom parts.
SIZE MeasurePopupMenu(HDC hdc, const SkinMenu& menu, const PopupMenuSkinObject& object, int itemHeight);

// Draws one item into `rect`: a separator, or the hot background, the text (shortcut right-aligned
// after a tab), the check mark or the command's image, and the submenu arrow. The separator, the
// hot background, the check and the arrow images leave the skin's `transparent` colour out.
void DrawPopupMenuItem(HDC hdc, const SkinMenuItem& item, const RECT& rect, const PopupMenuSkinObject& object,
                       const SkinPopupInfo& images, COLORREF transparent);
// The two black scroll triangles in the arrow rectangles.
void DrawPopupScrollArrows(HDC hdc, const RECT& upArrow, const RECT& downArrow);
