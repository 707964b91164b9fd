// The Tooltip object that styles a skinned control's tooltip: the Tooltip child of the skinned
// frame around the control, else the loaded skin's own Tooltip object.
#include "controls/StaticSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/ButtonSkinObjects.h"
#include "data/types/FramedSkinObject.h"
#include "window/SkinWnd.h"

#include "harness/AttachHandler.h"
#include "harness/HostWindow.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ControlTooltipObject, TheFramesOwnBeforeTheLoadedSkins)
{
    // The loaded skin is not the manager's store: the control must ask for the loaded one.
    skintest::LoadedSkin skin;
    const SkinObject* skinsOwn = skin.AddObject<TooltipSkinObject>("SkinTip");
    ASSERT_NE(nullptr, skinsOwn);

    enum Frame { Unskinned, SkinnedWithoutTooltip, SkinnedWithTooltip };
    const struct
    {
        const char* what;
        Frame frame;
    } cases[] = {
        {"an unskinned host", Unskinned},
        {"a skinned frame without a Tooltip child", SkinnedWithoutTooltip},
        {"a skinned frame with a Tooltip child", SkinnedWithTooltip},
    };
    for (const auto& c : cases)
    {
        skintest::HostWindow host(150, 150, 300, 120);
        FramedSkinObject frame(SkinTypeFrameWnd);
        const SkinObject* framesOwn = nullptr;
        if (c.frame == SkinnedWithTooltip)
        {
            std::unique_ptr<SkinObject> tip(new TooltipSkinObject);
            tip->SetName("FrameTip");
            framesOwn = tip.get();
            frame.AddChild(tip);
        }
        if (c.frame != Unskinned)
        {
            auto* wnd = new SkinWnd;
            ASSERT_EQ(1, GetSkinManager().AddSkinWnd(wnd, host.Handle())) << c.what;
            wnd->ApplySkin(&frame);
            ASSERT_NE(nullptr, wnd->Attach(host.Handle())) << c.what;
        }
        StaticSkinObject object;
        const HWND h = host.AddControl("Static", "Label", SS_LEFT, 41, 10, 10, 120, 24);
        StaticSkinWnd* handler = skintest::AttachHandler(new StaticSkinWnd(nullptr), h, &object);
        ASSERT_NE(nullptr, handler) << c.what;

        EXPECT_EQ(framesOwn != nullptr ? framesOwn : skinsOwn, handler->GetTooltipObject()) << c.what;

        GetSkinManager().DetachWindow(h, 0);
        if (c.frame != Unskinned)
            GetSkinManager().DetachWindow(host.Handle(), 0);
    }
}
