// The skin window base's frame: nine parts laid out for the window's size and drawn from the
// framed skin object's images, the client background, and the window region.
#include "window/SkinWnd.h"

#include "data/types/AppSkinObjects.h"
#include "data/types/FramedSkinObject.h"
#include "harness/DibCanvas.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// A frame skinned from a nine-colour image: each part of the frame shows its own colour, the
// corners keep their size and the client is the background colour.
TEST(SkinWndFrame, NinePartsDrawnFromTheFramedObject)
{
    // Nine distinct reds, one per frame part, so a probed pixel names the part that painted it.
    const COLORREF colours[9] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0),
                                 RGB(40, 0, 0), RGB(50, 0, 0), RGB(60, 0, 0),
                                 RGB(70, 0, 0), RGB(80, 0, 0), RGB(90, 0, 0)};
    skintest::LoadedSkin skin;
    std::vector<COLORREF> pixels;
    // Pixel (x, y) of the 3×3 image holds colours[y·3 + x].
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            pixels.push_back(colours[y * 3 + x]);
    skin.AddImage("FRAME", 3, 3, pixels);

    TooltipSkinObject object;
    for (int i = 0; i < 9; ++i)
    {
        SkinImageProperty& image = object.m_frameImages[i];
        std::strcpy(image.name, "FRAME");
        // Part i is cut from pixel (i%3, i/3); for example part 5 reads (2,1), which holds
        // colours[5].
        image.source = RECT{i % 3, i / 3, i % 3 + 1, i / 3 + 1};
        image.drawMode = 2;  // stretched over its part
    }
    object.m_background = RGB(1, 2, 3);

    SkinWnd wnd;
    wnd.ApplySkin(&object);
    wnd.LayoutFrame(40, 30);
    skintest::DibCanvas canvas(40, 30, RGB(255, 255, 255));
    // Frame first, then background, both on the same canvas; the probes check that the background
    // leaves every frame pixel alone.
    wnd.DrawFrame(canvas.Dc(), TRUE);
    wnd.DrawBackground(canvas.Dc(), TRUE);
    const struct
    {
        int x, y, part;
    } probes[] = {{0, 0, 0}, {20, 0, 1}, {39, 0, 2}, {0, 15, 3}, {39, 15, 5},
                  {0, 29, 6}, {20, 29, 7}, {39, 29, 8}};
    for (const auto& p : probes)
        EXPECT_EQ(colours[p.part], canvas.At(p.x, p.y)) << "part " << p.part;
    EXPECT_EQ(RGB(1, 2, 3), canvas.At(20, 15)) << "the client: no image part was cut";
}

// A record counts as an image only with both a name and a non-empty source, and the first such of
// the three is returned.
TEST(SkinWndFrame, ChooseImageTakesTheFirstOfThreeRecordsWithAnImage)
{
    SkinImageProperty none{}, a{}, b{}, c{};
    for (SkinImageProperty* image : {&a, &b, &c})
        image->source = RECT{0, 0, 2, 2};
    std::strcpy(a.name, "A");
    std::strcpy(b.name, "B");
    std::strcpy(c.name, "C");
    // noArea keeps a's name but has an empty source.
    SkinImageProperty noArea = a;
    SetRectEmpty(&noArea.source);
    EXPECT_EQ(&a, &ChooseImage(a, b, c));
    EXPECT_EQ(&b, &ChooseImage(none, b, c));
    EXPECT_EQ(&c, &ChooseImage(none, noArea, c)) << "a name without an area is no image";
    EXPECT_EQ(&noArea, &ChooseImage(none, noArea, none)) << "none has an image: the second";
}

TEST(SkinWndFrame, RegionOnlyWithTheTransparentColour)
{
    skintest::LoadedSkin skin;
    TooltipSkinObject object;
    SkinWnd wnd;
    wnd.ApplySkin(&object);
    // No application object yet, so no transparent colour and no region.
    EXPECT_EQ(nullptr, wnd.UpdateRegion()) << "the skin does not use a transparent colour";

    std::unique_ptr<SkinObject> application(new ApplicationSkinObject);
    static_cast<ApplicationSkinObject*>(application.get())->m_useTransparentColor = 1;
    application->m_color3 = RGB(0, 255, 0);
    ASSERT_TRUE(skin.Store().AddObject(application));
    // Applied again, so the window picks up the application object that was added after the first
    // apply.
    wnd.ApplySkin(&object);
    EXPECT_TRUE(wnd.UsesTransparentColour());
    EXPECT_EQ(RGB(0, 255, 0), wnd.GetTransparentColour());
    wnd.LayoutFrame(40, 30);
    HRGN region = wnd.UpdateRegion();
    ASSERT_NE(nullptr, region);
    RECT box{};
    // At 40×30 the region's bounding box is the whole window.
    EXPECT_EQ(SIMPLEREGION, GetRgnBox(region, &box)) << "parts without regions are rectangles";
    const RECT whole{0, 0, 40, 30};
    EXPECT_TRUE(EqualRect(&whole, &box));
    // The returned region belongs to the caller.
    DeleteObject(region);
}
} // namespace
