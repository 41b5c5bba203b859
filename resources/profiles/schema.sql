-- The profile database: catalogues of output profiles (profile sets) and lists of accepted source files (input
-- sets). The program only reads it. Integers are what they say; texts are stored untranslated.

-- A row with os_restraint 0 is used everywhere; any other value only when its bit 0 is set.

CREATE TABLE profile_group (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    icon TEXT NOT NULL DEFAULT '',
    os_restraint INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0          -- bit 0: a 3D group, shown with a "New" badge
);

-- The groups of a profile set, in order. A visible group is a top-level row of the catalogue; the others are
-- reached only through profile_group_group.
CREATE TABLE profile_set_group_inclusive (
    set_id INTEGER NOT NULL,
    group_id INTEGER NOT NULL REFERENCES profile_group (id),
    visible INTEGER NOT NULL DEFAULT 1,
    sequence INTEGER NOT NULL,
    PRIMARY KEY (set_id, group_id)
);

-- Groups within groups. Within one parent, the sequences of its child groups and of its profiles are distinct.
CREATE TABLE profile_group_group (
    parent_id INTEGER NOT NULL REFERENCES profile_group (id),
    child_id INTEGER NOT NULL REFERENCES profile_group (id),
    sequence INTEGER NOT NULL
);

CREATE TABLE profile_group_item (
    group_id INTEGER NOT NULL REFERENCES profile_group (id),
    item_id INTEGER NOT NULL REFERENCES profile_item (id),
    sequence INTEGER NOT NULL
);

-- Within a set, a profile that a group does not show, although it or one of its child groups lists it.
CREATE TABLE profile_set_item_exclusive (
    set_id INTEGER NOT NULL,
    group_id INTEGER NOT NULL REFERENCES profile_group (id),
    item_id INTEGER NOT NULL REFERENCES profile_item (id)
);

-- One output profile. Container and codecs are the engine's names; frame rates are frames per 1000 seconds (-1
-- keeps the source's), bitrates bit/s, sample rates Hz. The choice lists are comma-separated "value$label" entries,
-- the resolutions "width*height".
CREATE TABLE profile_item (
    id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 65534),
    name TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    icon TEXT NOT NULL DEFAULT '',
    icon_large TEXT NOT NULL DEFAULT '',
    format_ext TEXT NOT NULL,
    format_name TEXT NOT NULL,
    audio_format INTEGER NOT NULL DEFAULT 0,  -- non-zero: sound only
    video_codec_name TEXT NOT NULL DEFAULT '',
    width INTEGER NOT NULL DEFAULT 0,
    height INTEGER NOT NULL DEFAULT 0,
    keep_ori_frame_rate INTEGER NOT NULL DEFAULT 0,
    frame_rate INTEGER NOT NULL DEFAULT 0,
    video_bitrate INTEGER NOT NULL DEFAULT 0,
    audio_codec_name TEXT NOT NULL DEFAULT '',
    sample_rate INTEGER NOT NULL DEFAULT 0,
    channel INTEGER NOT NULL DEFAULT 0,
    audio_bitrate INTEGER NOT NULL DEFAULT 0,
    extra_param TEXT NOT NULL DEFAULT '',    -- "-name value" pairs for the encoders and the muxer
    video_codecs TEXT NOT NULL DEFAULT '',
    resolutions TEXT NOT NULL DEFAULT '',
    frame_rates TEXT NOT NULL DEFAULT '',
    video_bitrates TEXT NOT NULL DEFAULT '',
    audio_codecs TEXT NOT NULL DEFAULT '',
    sample_rates TEXT NOT NULL DEFAULT '',
    channels TEXT NOT NULL DEFAULT '',
    audio_bitrates TEXT NOT NULL DEFAULT '',
    os_restraint INTEGER NOT NULL DEFAULT 0,
    "3d_output" INTEGER NOT NULL DEFAULT 0,   -- a 3D output code; 0 for none
    "3d_depth" INTEGER NOT NULL DEFAULT 0,
    "3d_switch_LR" INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0          -- bit 0: a 3D profile
);

CREATE TABLE input_set (
    id INTEGER PRIMARY KEY,
    support_allfiles INTEGER NOT NULL DEFAULT 0
);

-- extern_fmt: "*.ext" patterns separated by ";".
CREATE TABLE input_filter (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    extern_fmt TEXT NOT NULL,
    audio_fmt INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE input_set_filter (
    set_id INTEGER NOT NULL REFERENCES input_set (id),
    filter_id INTEGER NOT NULL REFERENCES input_filter (id)
);

CREATE INDEX profile_group_item_by_group ON profile_group_item (group_id);
