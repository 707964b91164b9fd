// The toolkit's own popup menu: a window of class "VeneerkitPopupMenuWnd" that draws a menu model
// with the skin's PopupMenu object, follows the mouse and the keyboard, opens cascading submenus
// after a delay, scrolls a menu taller than its window and delivers the chosen command to its
// owner.
#pragma once

#include "data/types/FramedSkinObject.h"
#include "menu/PopupMenuDraw.h"
#include "menu/PopupMenuLayout.h"
#include "window/SkinWnd.h"

class SkinMenu;

extern const char kSkinPopupMenuClassName[];  // "VeneerkitPopupMenuWnd"

class SkinPopupMenuWnd : public SkinWnd
{
public:
    enum Mode { OwnerDriven = 0, SystemMenu = 1, CommandMenu = 2, ReturnCommandMenu = 3 };

    SkinPopupMenuWnd(HWND hOwner, SkinPopupMenuWnd* pParent, int mode);
    ~SkinPopupMenuWnd() override;

    // The base's drawing, then the items.
    void Draw(HDC hdc) override;
    // A menu character (message 6036): w- and l-parameter of the character.
    LRESULT OnPrivateMessage(WPARAM wParam, LPARAM lParam) override;
    void OnNcDestroy() override;
    void OnShow(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The window (hidden, 100 x 100 at the origin); false when it can't be made.
    bool Create();
    // Shows the menu: an owned model is built from it.
    BOOL SetMenu(HMENU hMenu) override;
    // The size the window needs for the model.
    SIZE Measure();
    // Closes the open submenu, hides and destroys the window, deletes an owned model.
    void Close();

    const int& DoneFlag() const { return m_done; }
    UINT GetChosenCommand() const { return m_chosen; }
    int GetMode() const { return m_mode; }
    SkinPopupMenuWnd* GetChild() const { return m_pChild; }
    int GetHotItem() const { return m_hot; }
    int GetFirstVisible() const { return m_firstVisible; }
    const PopupMenuScroll& GetScroll() const { return m_scroll; }
    int GetItemHeight();

    // The class procedure a host registers for "VeneerkitPopupMenuWnd": the object passed as
    // creation parameter gets the window (window property "this") and every message.
    static LRESULT CALLBACK ClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    const PopupMenuSkinObject& MenuObject() const;
    void SetModel(SkinMenu* pMenu, bool owned);
    void SetTracking(bool shown);
    RECT GetItemRect(int index) const;
    int HitTest(POINT point) const;
    bool PointInWindow(POINT client) const;
    void RepaintItem(int index);
    void SendCloseMenuSelect();
    void EndTopLevel();
    void SendCommand(UINT command);
    void DeliverCommand(UINT command);
    void CloseChild();
    SkinPopupMenuWnd* OpenChild(int index, bool fitWorkArea);

    BOOL OnMouseMove(POINT client);
    void ClearHot();
    void OpenSubmenu();
    int OnButtonDown(bool right, POINT client, UINT& command);
    void OnKeyDown(UINT key);
    LRESULT OnMenuChar(WPARAM character, LPARAM flags);
    void OnNcCalcSize(RECT* pRect);
    void OnNcPaint();
    void OnPaint();
    // The visible items (and the scroll arrows) in their client rectangles.
    void DrawItems(HDC hdc);

    HWND m_hOwner;
    SkinPopupMenuWnd* m_pParent;
    SkinPopupMenuWnd* m_pChild;
    int m_mode;
    int m_done;
    UINT m_chosen;
    int m_notifyAtEnd;
    HMENU m_hMenu;
    SkinMenu* m_pMenu;
    bool m_ownsMenu;
    int m_itemHeight;
    PopupMenuScroll m_scroll;
    int m_firstVisible;
    int m_hot;
    PopupMenuSkinObject m_defaultObject;
};

// Where a popup of this menu goes for the point and the TPM_ alignment flags.
void PlacePopupMenu(RECT& out, int x, int y, SkinPopupMenuWnd& popup, UINT flags);

// Shows the menu at (x, y) (screen) for the owner and runs its loop until it ends. The system
// menu flag sends the choice as WM_SYSCOMMAND; else TPM_RETURNCMD returns the chosen command
// (0 for none) and without it WM_COMMAND is posted and the result is 1. 0 when the menu could not
// be shown, was cancelled with Escape or ended with the program.
int TrackSkinPopupMenu(HMENU hMenu, UINT flags, int x, int y, HWND hOwner, BOOL systemMenu);
// The window's system menu as a skinned popup at the cursor.
int TrackSkinSystemMenu(HWND hWnd);
