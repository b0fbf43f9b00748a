#pragma once

#include "framework/eight_way.h"
#include "weapons/ammo.h"

namespace Game {

/// A beam along a row or a column of tiles. It charges, burns for a while and thins away, and its tank stands still
/// throughout. The beam is one stretched sprite, and so are its stand-ins while it charges and fades.
class Laser final : public AbstractAmmo {
public:
    Laser(Launcher& launcher, const LaunchAmmoConfig& config);

    EightWay AimingDir() const { return _aimingDir; }
    /// With the muzzle off the map there is no beam.
    bool HasBeam() const;
    /// A stand-in that looks like the beam.
    Ref<QorMovieClip> CreateBeamClip() const;

    /// Stretches a clip from the muzzle to whatever stops the beam now, and answers its far end.
    Vector2 Stretch(QorMovieClip& clip) const;
    /// The same, after one step of easing its thickness.
    Vector2 UpdateLengthAndPosition(QorMovieClip& clip, float targetThickness, float rate) const;

private:
    bool CanPass(Vector2Int tile) const;
    int BeamFrame() const { return _aimingDir.IsHorizontal() ? 0 : 1; }

    const EightWay _aimingDir;
};

}  // namespace Game
