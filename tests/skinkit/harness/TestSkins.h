// Skin objects for the handler tests, written as version-16 records of the skin object stream
// with SkinBytes and read back by the toolkit's own readers, as a loaded skin would give them.
#pragma once

#include "harness/SkinBytes.h"

#include "data/types/ButtonSkinObjects.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace skintest {

// One state of a button-like object: the image's name in the loaded skin (empty: none), its
// area and margins, and the text colour of the state's effect.
struct TestState
{
    std::string image;
    RECT source;
    RECT margins;
    COLORREF text;
};

// An image with margins (88 bytes) and a text effect (16 bytes) as the stream holds them.
SkinBytes& AppendFrameImage(SkinBytes& bytes, const std::string& name, const RECT& source, const RECT& margins,
                            int mode);
SkinBytes& AppendImage(SkinBytes& bytes, const std::string& name, const RECT& source, int mode);
SkinBytes& AppendTextEffect(SkinBytes& bytes, COLORREF text);

// A Button object with up to six states in the order NORMAL, PRESSED, DEFAULT, FOCUSED,
// HIGHLIGHTED, DISABLED (missing ones are empty).
std::unique_ptr<ButtonSkinObject> LoadTestButton(const std::string& name, int controlId,
                                                 const std::vector<TestState>& states);
// A CheckBox (or, with `radio`, a Radio) object with up to seven states in the order NORMAL,
// SELECTED, DISABLED, GRAYEDNORMAL, GRAYEDSELECTED, HIGHLIGHTEDNORMAL, HIGHLIGHTEDSELECTED; each
// state's image names its background, and "<image>.box" its box (both stretched).
std::unique_ptr<CheckBoxSkinObject> LoadTestCheckBox(const std::string& name, int controlId, bool radio,
                                                     const std::vector<TestState>& states, bool transparent);

} // namespace skintest
