/*
 * Defers picture assignments for image components and image buttons until the component first
 * shows. The two assign methods build an Assignment and hand it to record, which performs it at
 * once when the component is showing or already holds a picture. Otherwise record stores it in
 * pending, keyed by the component, and listens to the component and every ancestor. Listener
 * callbacks, bindShowing and bindAll lead through bindPendingWhere or bind, which take the entry
 * out and perform it unless the component has gained a picture meanwhile. Once pending is empty,
 * stopWatchingIfIdle detaches every listener, and componentBeingDeleted drops a deleted component
 * from both containers.
 */
#include "PictureBinder.h"

#include "Artwork.h"

#include <vector>

PictureBinder::~PictureBinder()
{
    // Only components still in watched are detached; componentBeingDeleted removes deleted ones,
    // so none of these is dead.
    for (auto* component : watched)
        component->removeComponentListener (this);
}

void PictureBinder::assignPicture (juce::ImageComponent& component, const juce::String& pictureId,
                                   juce::RectanglePlacement placement)
{
    Assignment assignment;
    assignment.component = &component;
    assignment.ids[0] = pictureId;
    assignment.placement = placement;
    record (component, std::move (assignment));
}

void PictureBinder::assignButtonPictures (juce::ImageButton& button, const juce::String& normalId,
                                          const juce::String& overId, const juce::String& downId)
{
    Assignment assignment;
    assignment.component = &button;
    assignment.isButton = true;
    assignment.ids[0] = normalId;
    assignment.ids[1] = overId;
    assignment.ids[2] = downId;
    record (button, std::move (assignment));
}

void PictureBinder::record (juce::Component& component, Assignment assignment)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    // Whatever was pending for the component is replaced by this newer assignment.
    pending.erase (&component);

    // A component that already holds a picture must be assigned now: a deferred bind would see
    // hasPicture true and skip the assignment.
    if (component.isShowing() || hasPicture (assignment))
    {
        perform (assignment);
        // Erasing the older pending entry may have emptied the map, and the listeners can then go.
        stopWatchingIfIdle();
        return;
    }

    pending[&component] = std::move (assignment);
    // Ancestors are watched too, because the component shows only while all of them are visible,
    // and a visibility change on any of them is what triggers the bind.
    watchWithAncestors (component);
}

bool PictureBinder::hasPicture (const Assignment& assignment)
{
    auto* component = assignment.component.getComponent();
    if (component == nullptr)
        return false;
    if (assignment.isButton)
        return static_cast<juce::ImageButton*> (component)->getNormalImage().isValid();
    return static_cast<juce::ImageComponent*> (component)->getImage().isValid();
}

void PictureBinder::perform (const Assignment& assignment)
{
    auto* component = assignment.component.getComponent();
    if (component == nullptr)
        return;

    if (assignment.isButton)
    {
        // As every image button of the editor draws: full opacity, no overlay, the whole rectangle clickable.
        const auto none = juce::Colours::transparentBlack;
        static_cast<juce::ImageButton*> (component)->setImages (
            false, false, false, Artwork::get (assignment.ids[0]), 1.0f, none, Artwork::get (assignment.ids[1]), 1.0f,
            none, Artwork::get (assignment.ids[2]), 1.0f, none, 0.0f);
    }
    else
    {
        static_cast<juce::ImageComponent*> (component)->setImage (Artwork::get (assignment.ids[0]),
                                                                  assignment.placement);
    }
}

void PictureBinder::bind (juce::Component& component)
{
    const auto found = pending.find (&component);
    if (found == pending.end())
        return;

    // Moved out before the erase, which destroys the map's copy and invalidates the iterator.
    const auto assignment = std::move (found->second);
    pending.erase (found);
    // A picture set directly since the assignment was recorded is the newer one.
    if (!hasPicture (assignment))
        perform (assignment);
}

void PictureBinder::bindPendingWhere (const std::function<bool (const juce::Component&)>& shouldBind)
{
    // Collected first: binding erases from the map being walked.
    std::vector<juce::Component*> chosen;
    // A null SafePointer means the component was deleted; its entry is skipped here and cleared
    // only by bindAll.
    for (const auto& [key, assignment] : pending)
        if (auto* component = assignment.component.getComponent())
            if (shouldBind (*component))
                chosen.push_back (component);

    // Their pictures decoded together first: a page going on screen waits for its largest picture only.
    juce::StringArray ids;
    for (auto* component : chosen)
    {
        // Cannot throw: record keys each entry by the same component its assignment points at, so
        // every chosen pointer is a key of pending.
        const auto& assignment = pending.at (component);
        if (!hasPicture (assignment))
            for (const auto& id : assignment.ids)
                if (id.isNotEmpty())
                    ids.add (id);
    }
    Artwork::preload (ids);

    for (auto* component : chosen)
        bind (*component);
    stopWatchingIfIdle();
}

void PictureBinder::bindShowingWithin (juce::Component& ancestor)
{
    // A component cannot show inside an ancestor that is not showing, so a hide needs no work.
    if (pending.empty() || !ancestor.isShowing())
        return;

    // The ancestor itself qualifies, since a visibility change is reported for the component whose
    // own visibility changed.
    bindPendingWhere ([&ancestor] (const juce::Component& component)
                      { return (&component == &ancestor || ancestor.isParentOf (&component)) && component.isShowing(); });
}

void PictureBinder::bindShowing()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    bindPendingWhere ([] (const juce::Component& component) { return component.isShowing(); });
}

void PictureBinder::bindAll()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    bindPendingWhere ([] (const juce::Component&) { return true; });
    pending.clear(); // what is left belongs to deleted components
    // Called again because the call inside bindPendingWhere ran while entries of deleted
    // components were still pending.
    stopWatchingIfIdle();
}

bool PictureBinder::isPending (const juce::Component& component) const { return pending.count (&component) != 0; }

void PictureBinder::watch (juce::Component& component)
{
    // insert reports false for a component already watched, so each component is registered as a
    // listener only once.
    if (watched.insert (&component).second)
        component.addComponentListener (this);
}

void PictureBinder::watchWithAncestors (juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        watch (*c);
}

void PictureBinder::stopWatchingIfIdle()
{
    if (!pending.empty())
        return;

    for (auto* component : watched)
        component->removeComponentListener (this);
    watched.clear();
}

void PictureBinder::componentVisibilityChanged (juce::Component& component) { bindShowingWithin (component); }

void PictureBinder::componentParentHierarchyChanged (juce::Component& component)
{
    if (pending.empty())
        return;

    // New ancestors: their visibility decides from now on whether the component shows.
    watchWithAncestors (component);
    if (component.isShowing())
        bind (component);
    stopWatchingIfIdle();
}

void PictureBinder::componentBeingDeleted (juce::Component& component)
{
    // Both are erased so that neither the destructor nor stopWatchingIfIdle calls
    // removeComponentListener on a deleted component.
    pending.erase (&component);
    watched.erase (&component);
}
