// The layer in one include: windows, dialogs, message maps, controls, strings, message boxes,
// drawing.
#pragma once

#include "Bitmap.h"
#include "CString.h"
#include "ClientDC.h"
#include "DataExchange.h"
#include "DC.h"
#include "Dialog.h"
#include "Font.h"
#include "MessageBox.h"
#include "MessageMap.h"
#include "Module.h"
#include "PaintDC.h"
#include "Pen.h"
#include "Point.h"
#include "ProgressCtrl.h"
#include "Rect.h"
#include "Rgn.h"
#include "RuntimeClass.h"
#include "Size.h"
#include "WindowMessageEntries.h"
#include "Wnd.h"
