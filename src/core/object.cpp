/*
 * Ends objects in two separate steps: Dispose stops their behaviour at once, and FreeUnheld later
 * deletes those whose count has dropped to zero.
 */
#include "core/object.h"

namespace QorLib {
namespace {

int liveCount = 0;
std::vector<const Object*> unheld;

}  // namespace

Object::Object() { ++liveCount; }

Object::~Object() { --liveCount; }

void Object::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    // Observers and guarded callbacks lose the object before OnDispose runs.
    _life.reset();
    _handles.clear();
    OnDispose();
}

void Object::Hold(Handle handle) {
    if (_isDisposed) return;
    if (_handles.size() == _handles.capacity()) {
        std::erase_if(_handles, [](const Handle& held) { return !held.IsActive(); });
    }
    _handles.push_back(std::move(handle));
}

void Object::FreeUnheld() {
    // A destructor may release further objects, so the loop runs until the queue is empty.
    while (!unheld.empty()) {
        const Object* object = unheld.back();
        unheld.pop_back();
        // Cleared first, so that an object picked up again can be queued later.
        object->_isQueued = false;
        if (object->_count == 0) delete object;  // Unless somebody has picked it up again.
    }
}

int Object::LiveCount() { return liveCount; }

void Object::QueueForFreeing() const {
    if (!std::exchange(_isQueued, true)) unheld.push_back(this);
}

std::weak_ptr<void> Object::Life() const {
    if (!_life && !_isDisposed) _life = std::make_shared<char>();
    return _life;
}

}  // namespace QorLib
