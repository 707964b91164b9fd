// Placement, scrolling, hit-testing and keyboard steps of a popup menu.
#include "menu/PopupMenuLayout.h"

#include "draw/SkinSystem.h"
#include "menu/SkinMenu.h"

namespace {

// Moves [low, low + length) inside [areaLow, areaHigh), or makes it the whole span when it can't fit.
void FitSpan(LONG& low, LONG& high, LONG areaLow, LONG areaHigh)
{
    // The span is only moved when it fits, never shrunk. Example: length 300 at [900, 1200) in the
    // area [0, 1024) ends at [724, 1024).
    const LONG length = high - low;
    if (length > areaHigh - areaLow)
    {
        low = areaLow;
        high = areaHigh;
        return;
    }
    if (low < areaLow)
    {
        low = areaLow;
        high = low + length;
    }
    else if (high > areaHigh)
    {
        high = areaHigh;
        low = high - length;
    }
}

// This is also how far the items are pushed down. It is zero when the menu is not scrolling,
// because the arrows are then all-zero rectangles.
int ArrowHeight(const PopupMenuScroll& scroll)
{
    return scroll.upArrow.bottom - scroll.upArrow.top;
}

} // namespace

void PlacePopupMenu(RECT& out, int x, int y, SIZE size, UINT flags)
{
    // The flags are tested in order, so TPM_CENTERALIGN wins over TPM_RIGHTALIGN, and
    // TPM_BOTTOMALIGN wins over TPM_VCENTERALIGN.
    if (flags & TPM_CENTERALIGN)
        out.left = x - size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
        out.left = x - size.cx;
    else
        out.left = x;
    if (flags & TPM_BOTTOMALIGN)
        out.top = y - size.cy;
    else if (flags & TPM_VCENTERALIGN)
        out.top = y - size.cy / 2;
    else
        out.top = y;
    out.right = out.left + size.cx;
    out.bottom = out.top + size.cy;

    RECT workArea;
    // Without a monitor rectangle, the aligned rectangle is returned unclamped.
    if (!GetMonitorRectOfPoint(x, y, workArea, 1))
        return;
    FitSpan(out.left, out.right, workArea.left, workArea.right);
    FitSpan(out.top, out.bottom, workArea.top, workArea.bottom);
}

RECT PlaceSubmenu(const RECT& itemScreen, SIZE size, const RECT& workArea)
{
    // The submenu's top-left corner starts at the item's top-right corner.
    RECT place = {itemScreen.right, itemScreen.top, itemScreen.right + size.cx, itemScreen.top + size.cy};
    // Past the bottom, the submenu is moved up to end one pixel above the area's bottom. A submenu
    // taller than the area is cut to keep its top one pixel below the area's top.
    if (place.bottom > workArea.bottom)
    {
        place.bottom = workArea.bottom - 1;
        place.top = place.bottom - size.cy;
        if (place.top < workArea.top + 1)
            place.top = workArea.top + 1;
    }
    // Past the right edge, it flips to the item's left side, is clamped to the area's left edge
    // and, if still too wide, is cut at the right edge.
    if (place.right > workArea.right)
    {
        place.left = itemScreen.left - size.cx;
        if (place.left < workArea.left)
            place.left = workArea.left;
        place.right = place.left + size.cx;
        if (place.right > workArea.right)
            place.right = workArea.right;
    }
    return place;
}

PopupMenuScroll LayoutPopupMenuScroll(const RECT& client, int itemHeight, int itemCount)
{
    PopupMenuScroll scroll = {false, itemCount, {0, 0, 0, 0}, {0, 0, 0, 0}};
    // Example: a client 100 high, items 20 high and 8 items (160) scroll. That gives 5 visible
    // with a remainder of 0, which is under 10, so 4 stay visible. Each arrow gets (100 - 80) / 2
    // = 10 pixels.
    const int height = client.bottom - client.top;
    // A non-positive item height, or items that all fit, leave scrolling off with every item
    // visible.
    if (itemHeight <= 0 || height >= itemHeight * itemCount)
        return scroll;
    scroll.scrolling = true;
    scroll.visibleCount = height / itemHeight;
    if (height % itemHeight < 10 && scroll.visibleCount > 0)
        --scroll.visibleCount;  // leave room for the arrows
    const int arrowHeight = (height - scroll.visibleCount * itemHeight) / 2;
    scroll.upArrow = {client.left, client.top, client.right, arrowHeight};
    scroll.downArrow = {client.left, client.bottom - arrowHeight, client.right, client.bottom};
    return scroll;
}

RECT GetPopupItemRect(const RECT& client, const PopupMenuScroll& scroll, int itemHeight, int firstVisible,
                      int index)
{
    // Items before firstVisible get rectangles above the items' area.
    const int top = client.top + ArrowHeight(scroll) + (index - firstVisible) * itemHeight;
    const RECT rect = {client.left, top, client.right, top + itemHeight};
    return rect;
}

int HitTestPopupItem(const RECT& client, const PopupMenuScroll& scroll, int itemHeight, int firstVisible,
                     int itemCount, POINT point)
{
    const int arrowHeight = ArrowHeight(scroll);
    const RECT items = {client.left, client.top + arrowHeight, client.right, client.bottom - arrowHeight};
    if (itemCount <= 0 || itemHeight <= 0 || !PtInRect(&items, point))
        return -1;
    // Example: arrows 10 high, items 20 high, firstVisible 3 and y 55 give (55 - 10) / 20 + 3 = 5.
    const int index = (point.y - arrowHeight) / itemHeight + firstVisible;
    // A point in the items' area below the last item hits nothing.
    return index < itemCount ? index : -1;
}

int ScrollPopupMenu(int firstVisible, int visibleCount, int itemCount, bool down)
{
    // Scrolling down stops once the last item is visible. For example, 8 items with 4 visible stop
    // at firstVisible 4.
    if (down)
        return firstVisible + visibleCount < itemCount ? firstVisible + 1 : firstVisible;
    return firstVisible > 0 ? firstVisible - 1 : firstVisible;
}

int FindMnemonicItem(const SkinMenu& menu, int key)
{
    // Key 0 matches nothing, so items stored with mnemonic 0 are never found.
    for (int i = 0; i < menu.GetItemCount(); ++i)
        if (key != 0 && menu.GetItem(i)->m_mnemonic == key)
            return i;
    return -1;
}

int StepPopupItem(const SkinMenu& menu, int hot, bool up)
{
    const int count = menu.GetItemCount();
    if (count <= 0)
        return hot;
    int index = hot;
    // The loop takes at most count steps, so it ends even when every item is a separator. From -1,
    // Down starts at item 0 and Up at the last item.
    for (int steps = 0; steps < count; ++steps)
    {
        if (up)
            index = index <= 0 ? count - 1 : index - 1;
        else
            index = index < 0 || index >= count - 1 ? 0 : index + 1;
        if (!menu.GetItem(index)->IsSeparator())
            return index;
    }
    return hot;
}
