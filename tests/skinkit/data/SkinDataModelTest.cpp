// The skin data model: type names, properties, children, the store's lookups, the colour table
// and image parts.
#include "data/ImagePart.h"
#include "data/LibraryObjectRecord.h"
#include "data/SkinDataStore.h"
#include "data/SkinMemoryStream.h"
#include "data/types/AppSkinObjects.h"
#include "data/types/BarSkinObjects.h"
#include "data/types/ButtonSkinObjects.h"
#include "GdiObjects.h"
#include "harness/DibCanvas.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Names a new object and hands it to a unique_ptr, the form in which the store and AddChild take
// objects.
std::unique_ptr<SkinObject> Named(SkinObject* object, const char* name)
{
    object->SetName(name);
    return std::unique_ptr<SkinObject>(object);
}
}

// Names exist only for codes 1 to 44; 0, 45, 100 and -1 all get null.
TEST(SkinTypeNames, CodesOneToFortyFourOnly)
{
    const struct { int code; const char* name; } cases[] = {
        {0, nullptr}, {1, "FrameWnd"}, {12, "ScrollBar"}, {24, "ControlBar"}, {33, "ComboBoxEx"},
        {44, "SysColorTable"}, {45, nullptr}, {100, nullptr}, {-1, nullptr}};
    for (const auto& c : cases)
    {
        const char* name = GetSkinTypeName(c.code);
        if (c.name == nullptr)
            EXPECT_EQ(nullptr, name) << "code " << c.code;
        else
            EXPECT_STREQ(c.name, name) << "code " << c.code;
    }
}

// FindProperty upper-cases the query and cuts it to 99 characters before the lookup; registered
// keys are matched as given, and the key text an entry keeps is cut to 30 characters.
TEST(SkinObjectProperties, LookupUpperCasesAndCutsTheQuery)
{
    SkinObject object(SkinTypeArea);
    int value = 0, other = 0;
    object.AddProperty(SkinPropertyInteger, "FRAME.CLIENT", "", &value, 4);
    object.AddProperty(SkinPropertyInteger, "mixed", "", &other, 4);
    const std::string long99(99, 'K');
    object.AddProperty(SkinPropertyInteger, long99.c_str(), "", &other, 4);

    ASSERT_NE(nullptr, object.FindProperty("frame.client"));
    EXPECT_EQ(&value, object.FindProperty("Frame.Client")->value);
    // "mixed" was registered in lower case, so the upper-cased query "MIXED" never meets it.
    EXPECT_EQ(nullptr, object.FindProperty("mixed")) << "keys are found only when registered in upper case";
    EXPECT_EQ(nullptr, object.FindProperty(nullptr));
    // 99 'k' plus "tail" is cut to the 99 'k' and upper-cased to 99 'K', exactly the key long99
    // was registered under.
    EXPECT_NE(nullptr, object.FindProperty((std::string(99, 'k') + "tail").c_str())) << "cut to 99 characters";
    // The map is keyed by the full 99-character string, while the entry's own key field holds only
    // its first 30.
    EXPECT_STREQ(std::string(30, 'K').c_str(), object.Properties().at(long99)->key) << "keys keep 30 characters";

    // A second registration replaces the first.
    int replaced = 0;
    object.AddProperty(SkinPropertyFlag, "FRAME.CLIENT", "", &replaced, 4);
    EXPECT_EQ(&replaced, object.FindProperty("FRAME.CLIENT")->value);
    EXPECT_EQ(SkinPropertyFlag, object.FindProperty("FRAME.CLIENT")->kind);
}

// AddChild returns 1 and takes the child, or 0 for a name the parent already has; FindDescendant
// then searches the tree below, reaching "deep" under "a".
TEST(SkinObjectChildren, NamesAreUniqueAndSearchedDepthFirst)
{
    SkinObject root(SkinTypeFrameWnd);
    std::unique_ptr<SkinObject> a = Named(new SkinObject(SkinTypeArea), "a");
    SkinObject* aRaw = a.get();
    ASSERT_EQ(1, root.AddChild(a));
    std::unique_ptr<SkinObject> again = Named(new SkinObject(SkinTypeArea), "a");
    EXPECT_EQ(0, root.AddChild(again));
    EXPECT_NE(nullptr, again) << "a refused child stays with the caller";
    std::unique_ptr<SkinObject> deep = Named(new SkinObject(SkinTypeArea), "deep");
    SkinObject* deepRaw = deep.get();
    aRaw->AddChild(deep);
    EXPECT_EQ(aRaw, root.FindDescendant("a"));
    EXPECT_EQ(deepRaw, root.FindDescendant("deep"));
    EXPECT_EQ(nullptr, root.FindDescendant("none"));
}

// FindObjectByName reaches top-level objects before nested ones and also finds images and objects
// of the second map; FindObjectByType takes the first object of a type in name order, not in the
// order added.
TEST(SkinDataStore, LookupsByNameAndType)
{
    SkinDataStore store;
    std::unique_ptr<SkinObject> toolbar = Named(new ToolBarSkinObject, "ToolBar");
    SkinObject* toolbarRaw = toolbar.get();
    store.AddObject(toolbar);
    // Two unnamed-type buttons: the scan takes the first in NAME order.
    std::unique_ptr<SkinObject> b2 = Named(new ButtonSkinObject, "b2");
    std::unique_ptr<SkinObject> b1 = Named(new ButtonSkinObject, "b1");
    SkinObject* b1Raw = b1.get();
    // b2 is added before b1, yet the type lookup must return b1.
    store.AddObject(b2);
    store.AddObject(b1);
    // "shared" exists on the top level, nested, as an image and in the second map.
    std::unique_ptr<SkinObject> top = Named(new SkinObject(SkinTypeArea), "shared");
    SkinObject* topRaw = top.get();
    std::unique_ptr<SkinObject> holder = Named(new SkinObject(SkinTypeArea), "holder");
    std::unique_ptr<SkinObject> nested = Named(new SkinObject(SkinTypeArea), "nested");
    SkinObject* nestedRaw = nested.get();
    holder->AddChild(nested);
    std::unique_ptr<SkinObject> nestedShared = Named(new SkinObject(SkinTypeArea), "shared");
    holder->AddChild(nestedShared);
    store.AddObject(holder);
    std::unique_ptr<SkinImageObject> image(new SkinImageObject);
    SkinImageObject* imageRaw = image.get();
    store.AddImage("picture", image);
    std::unique_ptr<SkinObject> second = Named(new SkinObject(SkinTypeArea), "extra");
    SkinObject* secondRaw = second.get();
    store.AddSecondObject("extra", second);

    EXPECT_EQ(nestedRaw, store.FindObjectByName("nested"));
    EXPECT_EQ(imageRaw, store.FindObjectByName("picture"));
    // FindImage returns the address of the image object's image member, and nothing for an object
    // that is not an image.
    EXPECT_EQ(&imageRaw->image, store.FindImage("picture"));
    EXPECT_EQ(nullptr, store.FindImage("nested"));
    EXPECT_EQ(secondRaw, store.FindObjectByName("extra"));
    EXPECT_EQ(nullptr, store.FindObjectByName(nullptr));
    EXPECT_NE(nullptr, store.FindObjectByName("shared")) << "nested before top-level is added";
    store.AddObject(top);
    EXPECT_EQ(topRaw, store.FindObjectByName("shared")) << "top level first";

    EXPECT_EQ(toolbarRaw, store.FindObjectByType(SkinTypeControlBar)) << "ControlBar is looked up as ToolBar";
    EXPECT_EQ(b1Raw, store.FindObjectByType(SkinTypeButton)) << "first of the type in NAME order";
    EXPECT_EQ(nullptr, store.FindObjectByType(SkinTypeTab));
}

// Right after a store is made the version globals read flag 1 and version 16; setting the
// force-system-colours flag makes the colour table lookup return null.
TEST(SkinDataStore, ClearAndTheVersionBytes)
{
    SkinDataStore store;
    EXPECT_EQ(1, g_skinVersionFlag);
    EXPECT_EQ(16, g_skinVersion);
    std::unique_ptr<SkinObject> object = Named(new SkinObject(SkinTypeArea), "x");
    store.AddObject(object);
    SysColorTableSkinObject table;
    store.SetSysColorTable(&table);
    EXPECT_EQ(&table, store.GetSysColorTable());
    store.SetForceSystemColors(1);
    EXPECT_EQ(nullptr, store.GetSysColorTable());
    store.SetForceSystemColors(0);
    g_skinVersionFlag = 0;
    g_skinVersion = 3;
    // Clear drops the objects and the colour table and puts the version globals back to 1 and 16,
    // which the store also reports through its getters.
    store.Clear();
    EXPECT_EQ(nullptr, store.FindObjectByName("x"));
    EXPECT_EQ(nullptr, store.GetSysColorTable());
    EXPECT_EQ(1, g_skinVersionFlag);
    EXPECT_EQ(16, g_skinVersion);
    EXPECT_EQ(1, store.GetVersionFlag());
    EXPECT_EQ(16, store.GetVersion());
}

// Colours and brushes exist only for indexes 0 to 30: 31 and -1 give black, and an index out of
// range gets the same brush handle as index 0.
TEST(SysColorTable, ColoursAndBrushesOfIndexZeroToThirty)
{
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    {
        SysColorTableSkinObject table;
        for (int i = 0; i < 100; ++i)
            table.m_colors[i] = RGB(i, 0, 0);
        EXPECT_EQ(RGB(30, 0, 0), table.GetColor(30));
        EXPECT_EQ(RGB(0, 0, 0), table.GetColor(31));
        EXPECT_EQ(RGB(0, 0, 0), table.GetColor(-1));
        EXPECT_EQ(nullptr, table.GetBrush(5));
        // Called with no skin to read from; the count below shows only one set of brushes is alive
        // after two calls.
        table.CreateGdiObjects(nullptr);
        table.CreateGdiObjects(nullptr);  // the old brushes are deleted first
        ASSERT_NE(nullptr, table.GetBrush(5));
        LOGBRUSH brush;
        GetObjectA(table.GetBrush(5), sizeof(brush), &brush);
        EXPECT_EQ(RGB(5, 0, 0), brush.lbColor);
        EXPECT_EQ(table.GetBrush(0), table.GetBrush(31));
        // 31 new objects, one brush for each index 0 to 30.
        EXPECT_EQ(gdiBefore + 31, testsupport::GdiObjectCount());
        table.FreeGdiObjects();
        EXPECT_EQ(nullptr, table.GetBrush(5));
        table.CreateGdiObjects(nullptr);  // the destructor frees these
    }
    // After FreeGdiObjects and one more creation, leaving the scope must release that last set.
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}

// The 4 by 2 image is given row by row: A KEY A A, then KEY KEY A KEY. Cutting x 1 to 4 and y 0 to
// 2 gives a 3 by 2 part, KEY A A over KEY A KEY, and the region leaves out key pixels: (0,0) is
// out, (1,0) and (1,1) are in, (2,1) is out.
TEST(ImagePart, CutsTheAreaWithItsRegion)
{
    const COLORREF KEY = RGB(255, 0, 255), A = RGB(1, 2, 3);
    skintest::LoadedSkin skin;
    skin.AddImage("parts", 4, 2, {A, KEY, A, A, KEY, KEY, A, KEY});
    std::unique_ptr<SkinObject> application = Named(new ApplicationSkinObject, "Application");
    ApplicationSkinObject* app = static_cast<ApplicationSkinObject*>(application.get());
    skin.Store().AddObject(application);

    SkinImageProperty property = {};
    std::strcpy(property.name, "parts");
    ::SetRect(&property.source, 1, 0, 4, 2);
    ImagePart part;
    // The first part made in a process makes GDI's own lasting objects: counted after it.
    LoadImagePart(&skin.Store(), property, part);
    FreeImagePart(part);
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    LoadImagePart(&skin.Store(), property, part);
    ASSERT_NE(nullptr, part.image);
    EXPECT_EQ(3, part.width);
    EXPECT_EQ(2, part.height);
    ASSERT_NE(nullptr, part.region);
    EXPECT_FALSE(PtInRegion(part.region, 0, 0));
    EXPECT_TRUE(PtInRegion(part.region, 1, 0));
    EXPECT_TRUE(PtInRegion(part.region, 1, 1));
    EXPECT_FALSE(PtInRegion(part.region, 2, 1));
    FreeImagePart(part);
    EXPECT_EQ(nullptr, part.image);
    EXPECT_EQ(nullptr, part.region);
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount());

    // With the application's transparent-colour flag cleared, the part gets its image but no
    // region.
    app->m_useTransparentColor = 0;
    LoadImagePart(&skin.Store(), property, part);
    EXPECT_NE(nullptr, part.image);
    EXPECT_EQ(nullptr, part.region) << "no transparent colour: no region";
    FreeImagePart(part);

    // An image name the store lacks leaves the part empty, and so does a source rectangle of zero
    // width such as x 2 to 2.
    std::strcpy(property.name, "missing");
    LoadImagePart(&skin.Store(), property, part);
    EXPECT_EQ(nullptr, part.image);
    EXPECT_EQ(0, part.width);
    ::SetRect(&property.source, 2, 0, 2, 2);
    std::strcpy(property.name, "parts");
    LoadImagePart(&skin.Store(), property, part);
    EXPECT_EQ(nullptr, part.image) << "an empty area cannot be cut";
}

// Release frees the block and zeroes the value; a second call leaves both at zero.
TEST(LibraryObjectRecord, ReleaseFreesTheBlockAndClearsTheValue)
{
    LibraryObjectRecord record = {12, std::malloc(12)};
    ASSERT_NE(nullptr, record.block);
    record.Release();
    EXPECT_EQ(0u, record.value);
    EXPECT_EQ(nullptr, record.block);
    record.Release();  // twice is harmless
    EXPECT_EQ(0u, record.value);
}
