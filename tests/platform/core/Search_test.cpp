/*
 * Checks how the engine finds components by type and objects by name while the scene changes.
 * Components carry a number, and a helper turns a search result into a list of those numbers, so
 * one comparison covers both which components were found and in what order. Tests then create,
 * disable, rename, move and destroy objects and search again after the changes. A frame is run
 * after each destroy before the next search, and creation order decides the expected lists
 * throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;

struct Marker : Component {
    int id = 0;
};
// An interface that does not come first among the bases, so a cast to it moves the pointer.
struct Heard {
    virtual ~Heard() = default;
    virtual int Loudness() const = 0;
};
// Component comes first among the bases, so the Heard part sits at an offset inside the object. A
// search that returned the component's address unadjusted as a Heard pointer would make Loudness()
// read the wrong place.
struct Shouter : Component, Heard {
    int level = 0;
    int Loudness() const override { return level; }
};

// Keeps the order of the search result, so ElementsAre on the returned list tests ordering too.
std::vector<int> Ids(const std::vector<Marker*>& found) {
    std::vector<int> ids;
    for (Marker* m : found) ids.push_back(m->id);
    return ids;
}

// Creates a new object on each call, even for a name already in use, so calls with the same name
// give distinct objects. The order of the calls is the creation order the tests rely on.
Marker* Add(const std::string& name, int id) {
    auto* m = GameObject::Create(name)->AddComponent<Marker>();
    m->id = id;
    return m;
}

class SearchTest : public EngineFixture {
protected:
    SearchTest() { LoadTestScene(); }
};

TEST_F(SearchTest, TypeSearchesFollowObjectsAndComponentsAsTheyComeAndGo) {
    Add("a", 1);
    GameObject* b = &Add("b", 2)->gameObject();
    Add("c", 3);
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>()), ElementsAre(1, 2, 3));
    b->AddComponent<Marker>()->id = 4;  // a second one on an object already found
    // Results go by object first and by component within the object: b holds 2 and 4, so 4 comes
    // before the 3 of the later object c.
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>()), ElementsAre(1, 2, 4, 3));
    b->SetActive(false);
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>()), ElementsAre(1, 3));
    // The true argument includes inactive objects, and b's components return to their old places.
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>(true)), ElementsAre(1, 2, 4, 3));
    // GetComponent returns b's first Marker, the one with id 2, so the second one, 4, must
    // survive.
    engine->Destroy(b->GetComponent<Marker>());
    Run(1);
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>(true)), ElementsAre(1, 4, 3));
    engine->Destroy(b);
    Run(1);
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>(true)), ElementsAre(1, 3));
    engine->Destroy(engine->FindObjectByName("a"));
    Run(1);
    // With a and b gone, c holds the one Marker left.
    EXPECT_EQ(engine->FindObjectOfType<Marker>()->id, 3);
}

TEST_F(SearchTest, SurvivorsAndSceneObjectsListInCreationOrder) {
    Add("old", 1);
    Marker* kept = Add("kept", 2);
    Add("young", 3);
    engine->DontDestroyOnLoad(&kept->gameObject());  // now in the survivors' scene
    Marker* late = Add("late", 4);
    engine->DontDestroyOnLoad(&late->gameObject());
    // 2 and 4 now live in another scene than 1 and 3, yet the result merges both scenes by
    // creation instead of listing one after the other.
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>()), ElementsAre(1, 2, 3, 4));
    // A child moved under a survivor joins its scene, out of creation order there.
    GameObject* child = &Add("child", 5)->gameObject();
    Add("last", 6);
    child->transform().SetParent(&kept->gameObject().transform());
    // Walking the tree of the survivors' scene would meet 2, 5, 4, because child hangs under kept.
    // The expected list still puts 5 after 4.
    EXPECT_THAT(Ids(engine->FindObjectsOfType<Marker>()), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(engine->FindObjectByName("child"), child);
    EXPECT_EQ(engine->FindObjectByName("nobody"), nullptr);
}

TEST_F(SearchTest, NameSearchesFindTheEarliestMatchAsObjectsComeGoAndAreRenamed) {
    GameObject* first = &Add("twin", 1)->gameObject();
    GameObject* second = &Add("twin", 2)->gameObject();
    GameObject* other = &Add("other", 3)->gameObject();
    EXPECT_EQ(engine->FindObjectByName("twin"), first);
    engine->DontDestroyOnLoad(second);  // in the other scene now, still the later one
    EXPECT_EQ(engine->FindObjectByName("twin"), first);
    first->SetActive(false);
    EXPECT_EQ(engine->FindObjectByName("twin"), second);
    // Deactivation hides first from the plain search alone; with true it is again the earliest
    // match.
    EXPECT_EQ(engine->FindObjectByName("twin", true), first);
    first->SetName("renamed");
    EXPECT_EQ(engine->FindObjectByName("twin", true), second);
    EXPECT_EQ(engine->FindObjectByName("renamed", true), first);
    other->SetName("twin");
    EXPECT_EQ(engine->FindObjectByName("twin"), second);  // created earlier than the renamed one
    engine->Destroy(second);
    Run(1);
    EXPECT_EQ(engine->FindObjectByName("twin"), other);
    // Neither first nor other was marked to survive a load, and second, which was, has been
    // destroyed, so no old name may be found afterwards.
    LoadTestScene();
    EXPECT_EQ(engine->FindObjectByName("twin", true), nullptr);
    EXPECT_EQ(engine->FindObjectByName("renamed", true), nullptr);
}

TEST_F(SearchTest, InterfacesAreFoundThroughAnyBase) {
    auto* s = GameObject::Create("s")->AddComponent<Shouter>();
    s->level = 7;
    GameObject::Create("plain")->AddComponent<Marker>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
        std::vector<Heard*> heard = engine->FindObjectsOfType<Heard>();
        // An ASSERT, because the next line indexes the vector and must not run on an empty one.
        // The Marker on "plain" does not implement Heard and must not be counted.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0]->Loudness(), 7);
        // The static_cast applies the base offset, so equality shows that GetComponent adjusts the
        // pointer as well.
        EXPECT_EQ(s->GetComponent<Heard>(), static_cast<Heard*>(s));
        EXPECT_EQ(s->GetComponent<Marker>(), nullptr);
    }
}

}  // namespace
}  // namespace hf::test
