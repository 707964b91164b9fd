/*
 * Writes version-16 records for button and check-box skin objects with SkinBytes and loads them
 * through LoadObject. LoadAs switches the process-wide stream version to 16 only for the read. It
 * then restores the previous flag and version, so tests that set their own are not disturbed.
 * Every state is written in a fixed layout, and states the caller omits are written empty.
 */
#include "harness/TestSkins.h"

#include "data/SkinMemoryStream.h"

namespace skintest {

namespace {

const int kVersion = 16;

template <class T> std::unique_ptr<T> LoadAs(const SkinBytes& bytes)
{
    const BYTE flag = g_skinVersionFlag, version = g_skinVersion;
    SetStreamVersion(1, kVersion);
    std::unique_ptr<SkinObject> object = LoadObject(bytes.Data());
    // Restored directly, since the saved values are already bytes.
    g_skinVersionFlag = flag;
    g_skinVersion = version;
    // dynamic_cast gives null when the record's code made an object of another class.
    return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
}

} // namespace

SkinBytes& AppendFrameImage(SkinBytes& bytes, const std::string& name, const RECT& source, const RECT& margins,
                            int mode)
{
    // 52 + 8 × 4 + 4 = 88 bytes.
    return bytes.Text(name, 52)
        .Int(source.left).Int(source.top).Int(source.right).Int(source.bottom)
        .Int(margins.left).Int(margins.top).Int(margins.right).Int(margins.bottom)
        .Int(mode);
}

SkinBytes& AppendImage(SkinBytes& bytes, const std::string& name, const RECT& source, int mode)
{
    // 52 + 5 × 4 = 72 bytes.
    return bytes.Text(name, 52).Int(source.left).Int(source.top).Int(source.right).Int(source.bottom).Int(mode);
}

SkinBytes& AppendTextEffect(SkinBytes& bytes, COLORREF text)
{
    // Only bytes 4 to 6 vary, taking the text colour's red, green and blue; the other bytes are
    // fixed.
    const uint8_t effect[16] = {0, 0, 0, 0, GetRValue(text), GetGValue(text), GetBValue(text), 255,
                                128, 128, 128, 0, 4, 0x80, 0, 0};
    return bytes.Raw(effect, sizeof(effect));
}

std::unique_ptr<ButtonSkinObject> LoadTestButton(const std::string& name, int controlId,
                                                 const std::vector<TestState>& states)
{
    SkinBytes bytes;
    bytes.Int(SkinTypeButton).Common(name, kVersion).Control(kVersion, controlId);
    for (int i = 0; i < ButtonSkinObject::StateCount; ++i)
    {
        // A value-initialised TestState has no image name, zero rectangles and black text.
        const TestState state = i < static_cast<int>(states.size()) ? states[i] : TestState{};
        AppendFrameImage(bytes, state.image, state.source, state.margins, 2);
        // Each button state takes 88 + 16 + 16 = 120 bytes.
        AppendTextEffect(bytes, state.text).Zeros(16);
    }
    bytes.Zeros(50).Int(0).Int(1000);
    return LoadAs<ButtonSkinObject>(bytes);
}

std::unique_ptr<CheckBoxSkinObject> LoadTestCheckBox(const std::string& name, int controlId, bool radio,
                                                     const std::vector<TestState>& states, bool transparent)
{
    SkinBytes bytes;
    bytes.Int(radio ? SkinTypeRadio : SkinTypeCheckBox).Common(name, kVersion).Control(kVersion, controlId);
    for (int i = 0; i < CheckBoxSkinObject::StateCount; ++i)
    {
        const TestState state = i < static_cast<int>(states.size()) ? states[i] : TestState{};
        // An empty image name keeps the box name empty too, rather than ".box".
        const std::string box = state.image.empty() ? std::string() : state.image + ".box";
        AppendImage(bytes, state.image, state.source, 2);
        AppendImage(bytes, box, state.source, 2);
        AppendTextEffect(bytes, state.text).Zeros(32);
    }
    // The last word is 1 for a transparent object, else 0.
    bytes.Zeros(50).Int(transparent ? 1 : 0);
    return LoadAs<CheckBoxSkinObject>(bytes);
}

} // namespace skintest
