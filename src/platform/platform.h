#pragma once

#include "core/singleton.h"

namespace QorLib {

class FrameClock;
class IAudio;
class IFontRasteriser;
class IHost;
class IPreferenceStore;
class IResourceStore;
class IRoomService;
class ITextKeyboard;
class IWeb;
class Input;
class Random;

/// Everything outside the game. The desktop and the headless platform each put their own parts behind it.
class Platform : public Singleton<Platform> {
public:
    virtual ~Platform() = default;

    virtual IHost& Host() = 0;
    virtual FrameClock& Clock() = 0;
    virtual Random& Dice() = 0;
    virtual Input& Controls() = 0;
    virtual ITextKeyboard& TextKeyboard() = 0;
    virtual IResourceStore& Resources() = 0;
    virtual IFontRasteriser& Fonts() = 0;
    virtual IAudio& Audio() = 0;
    virtual IPreferenceStore& Preferences() = 0;
    virtual IWeb& Web() = 0;
    virtual IRoomService& Rooms() = 0;
};

}  // namespace QorLib
