#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>

/** Gives the controls their pictures the first time they are on screen.

    Decoding every picture of every page while the editor is built would make start-up slow and hold
    pictures of pages that may never be opened, so a picture assignment made while its component is not
    showing is recorded and performed the first time the component shows: when it, or any of its
    ancestors, is made visible, when it is added to a showing parent, or when the window goes on screen.
    All of these happen on the message thread, synchronously, so a frame made visible has its pictures
    before it is next painted. An assignment to a component that is showing, or that already holds a
    picture (a state swap on a frame shown before), is performed at once.

    Every picture assignment to a control goes through a binder: a later assignment replaces the one
    still pending for the same component. A picture set directly on a component (bypassing the binder)
    also wins: a pending assignment never overwrites a picture the component already has.

    The binder listens to each component with a pending assignment and to its ancestors, each once. It
    forgets a component when the component is deleted and stops listening when it is itself deleted, so
    either may go first. Message thread only. */
class PictureBinder : private juce::ComponentListener
{
public:
    PictureBinder() = default;
    ~PictureBinder() override;

    /** The picture for an image component, drawn with the given placement. */
    void assignPicture (juce::ImageComponent& component, const juce::String& pictureId,
                        juce::RectanglePlacement placement);

    /** The three state pictures of an image button, drawn at the button's size, never resizing it (give
        the button its size from Artwork::bounds). */
    void assignButtonPictures (juce::ImageButton& button, const juce::String& normalId, const juce::String& overId,
                               const juce::String& downId);

    /** Performs every pending assignment whose component is showing now. */
    void bindShowing();

    /** Performs every pending assignment, showing or not: for tests and measurements that read the
        pictures of components that are not on screen. */
    void bindAll();

    bool isPending (const juce::Component& component) const;
    int getNumPending() const { return (int)pending.size(); }

private:
    /** One pending assignment: an image component's picture or an image button's three pictures. */
    struct Assignment
    {
        juce::Component::SafePointer<juce::Component> component;
        bool isButton = false;
        juce::String ids[3]; // picture; or normal, over, down
        juce::RectanglePlacement placement;
    };

    void record (juce::Component& component, Assignment assignment);
    static bool hasPicture (const Assignment& assignment);
    static void perform (const Assignment& assignment);
    void bind (juce::Component& component);
    void bindShowingWithin (juce::Component& ancestor);
    void bindPendingWhere (const std::function<bool (const juce::Component&)>& shouldBind);
    void watch (juce::Component& component);
    void watchWithAncestors (juce::Component& component);
    void stopWatchingIfIdle();

    void componentVisibilityChanged (juce::Component& component) override;
    void componentParentHierarchyChanged (juce::Component& component) override;
    void componentBeingDeleted (juce::Component& component) override;

    // Only live components: the binder listens to each one it holds and drops it when it is deleted.
    std::unordered_map<const juce::Component*, Assignment> pending;
    std::unordered_set<juce::Component*> watched;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PictureBinder)
};
