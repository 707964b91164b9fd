// Message-map entries for painting, sizing, the non-client area and the mouse. Each calls its
// handler with the handler's own signature, given in the comment above it.
#pragma once

#include "DC.h"
#include "MessageMap.h"
#include "Point.h"

// WM_PAINT: void OnPaint().
#define ON_WM_PAINT()                                                                \
    { WM_PAINT, 0, 0, 0,                                                             \
      [](CWnd* pWnd, WPARAM, LPARAM, LRESULT* pResult) {                             \
          static_cast<ThisClass*>(pWnd)->OnPaint();                                  \
          *pResult = 0;                                                              \
      } },

// WM_NCPAINT: void OnNcPaint().
#define ON_WM_NCPAINT()                                                              \
    { WM_NCPAINT, 0, 0, 0,                                                           \
      [](CWnd* pWnd, WPARAM, LPARAM, LRESULT* pResult) {                             \
          static_cast<ThisClass*>(pWnd)->OnNcPaint();                                \
          *pResult = 0;                                                              \
      } },

// WM_ERASEBKGND: BOOL OnEraseBkgnd(CDC*); TRUE when the background is erased. The CDC only
// lends the message's DC.
#define ON_WM_ERASEBKGND()                                                           \
    { WM_ERASEBKGND, 0, 0, 0,                                                        \
      [](CWnd* pWnd, WPARAM wParam, LPARAM, LRESULT* pResult) {                      \
          CDC dc;                                                                    \
          dc.Attach(reinterpret_cast<HDC>(wParam));                                  \
          *pResult = static_cast<ThisClass*>(pWnd)->OnEraseBkgnd(&dc);               \
          dc.Detach();                                                               \
      } },

// WM_NCHITTEST: LRESULT OnNcHitTest(CPoint) with the point in screen coordinates.
#define ON_WM_NCHITTEST()                                                            \
    { WM_NCHITTEST, 0, 0, 0,                                                         \
      [](CWnd* pWnd, WPARAM, LPARAM lParam, LRESULT* pResult) {                      \
          *pResult = static_cast<ThisClass*>(pWnd)->OnNcHitTest(CPoint(lParam));     \
      } },

// WM_NCCALCSIZE: void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS*); the first
// rectangle of the parameters becomes the client rectangle.
#define ON_WM_NCCALCSIZE()                                                           \
    { WM_NCCALCSIZE, 0, 0, 0,                                                        \
      [](CWnd* pWnd, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {               \
          static_cast<ThisClass*>(pWnd)->OnNcCalcSize(                               \
              static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); \
          *pResult = 0;                                                              \
      } },

// WM_NCACTIVATE: BOOL OnNcActivate(BOOL bActive); TRUE lets the change happen.
#define ON_WM_NCACTIVATE()                                                           \
    { WM_NCACTIVATE, 0, 0, 0,                                                        \
      [](CWnd* pWnd, WPARAM wParam, LPARAM, LRESULT* pResult) {                      \
          *pResult = static_cast<ThisClass*>(pWnd)->OnNcActivate(static_cast<BOOL>(wParam)); \
      } },

// WM_SIZE: void OnSize(UINT nType, int cx, int cy).
#define ON_WM_SIZE()                                                                 \
    { WM_SIZE, 0, 0, 0,                                                              \
      [](CWnd* pWnd, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {               \
          static_cast<ThisClass*>(pWnd)->OnSize(static_cast<UINT>(wParam),           \
                                                LOWORD(lParam), HIWORD(lParam));     \
          *pResult = 0;                                                              \
      } },

// WM_GETMINMAXINFO: void OnGetMinMaxInfo(MINMAXINFO*).
#define ON_WM_GETMINMAXINFO()                                                        \
    { WM_GETMINMAXINFO, 0, 0, 0,                                                     \
      [](CWnd* pWnd, WPARAM, LPARAM lParam, LRESULT* pResult) {                      \
          static_cast<ThisClass*>(pWnd)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); \
          *pResult = 0;                                                              \
      } },

// WM_WINDOWPOSCHANGING: void OnWindowPosChanging(WINDOWPOS*); the handler may change it.
#define ON_WM_WINDOWPOSCHANGING()                                                    \
    { WM_WINDOWPOSCHANGING, 0, 0, 0,                                                 \
      [](CWnd* pWnd, WPARAM, LPARAM lParam, LRESULT* pResult) {                      \
          static_cast<ThisClass*>(pWnd)->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); \
          *pResult = 0;                                                              \
      } },

// WM_CLOSE: void OnClose().
#define ON_WM_CLOSE()                                                                \
    { WM_CLOSE, 0, 0, 0,                                                             \
      [](CWnd* pWnd, WPARAM, LPARAM, LRESULT* pResult) {                             \
          static_cast<ThisClass*>(pWnd)->OnClose();                                  \
          *pResult = 0;                                                              \
      } },

// The mouse messages with a key-state and a client point: void handler(UINT nFlags, CPoint).
#define ON_MOUSE_POINT_MESSAGE_(message, memberFxn)                                  \
    { (message), 0, 0, 0,                                                            \
      [](CWnd* pWnd, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {               \
          static_cast<ThisClass*>(pWnd)->memberFxn(static_cast<UINT>(wParam), CPoint(lParam)); \
          *pResult = 0;                                                              \
      } },
// WM_MOUSEMOVE comes to this entry with the key-state flags in wParam and the cursor's client
// point in lParam. CPoint(lParam) reads both words as signed, so a point left of or above the
// client area comes out negative: a low word of 0xFFFF gives x = -1, not 65535. The entry sets the
// result to 0. Like every entry here it expands to a brace initializer with a trailing comma, so
// it goes in the list of a message map. The handler is called as void OnMouseMove(UINT, CPoint) on
// ThisClass.
#define ON_WM_MOUSEMOVE() ON_MOUSE_POINT_MESSAGE_(WM_MOUSEMOVE, OnMouseMove)
// WM_MOUSEHOVER only comes after the window asks for it with TrackMouseEvent and TME_HOVER. Each
// request yields at most one hover message, so a handler that wants to know of the next hover has
// to request tracking again. The point arrives in client coordinates and the flags as in the other
// mouse messages. The handler's signature is void OnMouseHover(UINT, CPoint); a class naming this
// entry without that member does not compile, because the static_cast to ThisClass needs it.
#define ON_WM_MOUSEHOVER() ON_MOUSE_POINT_MESSAGE_(WM_MOUSEHOVER, OnMouseHover)
// WM_LBUTTONDOWN gives the flags and the client point of the press. The matching WM_LBUTTONUP
// reaches this window only while the cursor is over it, unless the window captured the mouse on
// the press. A handler that tracks a drag therefore usually captures the mouse here. The entry
// sets the result to 0, the value a window returns when it has processed the message.
#define ON_WM_LBUTTONDOWN() ON_MOUSE_POINT_MESSAGE_(WM_LBUTTONDOWN, OnLButtonDown)
// WM_LBUTTONUP goes to the window under the cursor, or to the one holding the capture, so a window
// that captured the mouse in OnLButtonDown receives it even when released outside. A captured
// release can then come with a negative or oversized client point, which the signed CPoint keeps.
// The handler is void OnLButtonUp(UINT, CPoint), and the entry sets the result to 0.
#define ON_WM_LBUTTONUP() ON_MOUSE_POINT_MESSAGE_(WM_LBUTTONUP, OnLButtonUp)

// WM_MOUSELEAVE: void OnMouseLeave().
#define ON_WM_MOUSELEAVE()                                                           \
    { WM_MOUSELEAVE, 0, 0, 0,                                                        \
      [](CWnd* pWnd, WPARAM, LPARAM, LRESULT* pResult) {                             \
          static_cast<ThisClass*>(pWnd)->OnMouseLeave();                             \
          *pResult = 0;                                                              \
      } },
