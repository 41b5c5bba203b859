-- The shipped catalogue: profile set 1 and input set 1. Every profile converts through our engine: containers and
-- codecs are its names ("libfaac" is AAC), and each choice list holds only what its encoders take.

BEGIN;

-- Groups ---------------------------------------------------------------------------------------------------------

INSERT INTO profile_group (id, name, description, icon, flags) VALUES
    (1, 'HD Video', 'High definition video for big screens', 'group_hd.svg', 0),
    (2, 'Common Video', 'Video in the usual containers, in standard definition', 'group_video.svg', 0),
    (3, 'Web Video', 'Video for web sites and browsers', 'group_web.svg', 0),
    (4, 'Portable Devices', 'Video for phones, media players and game consoles', 'group_portable.svg', 0),
    (5, 'Audio', 'Sound only', 'group_audio.svg', 0),
    (6, '3D Video', 'Stereoscopic video: anaglyph, side by side, top and bottom', 'group_3d.svg', 1),
    (7, 'Apple Devices', 'Video for iPhone and iPod', 'group_apple.svg', 0),
    (8, 'Game Consoles', 'Video for PSP and PS3', 'group_game.svg', 0),
    (9, 'Mobile Phones', '3GP video for older phones', 'group_phone.svg', 0),
    (10, 'All Profiles', 'Every profile', 'group_all.svg', 0),
    (11, 'Recent Used', 'The profiles you picked last', 'group_recent.svg', 0),
    (12, 'User Defined', 'Profiles you saved yourself', 'group_user.svg', 0);

-- Set 1 shows the recent and the user's profiles first; groups 7 to 9 are reached inside "Portable Devices".
INSERT INTO profile_set_group_inclusive (set_id, group_id, visible, sequence) VALUES
    (1, 11, 1, 0),
    (1, 12, 1, 1),
    (1, 6, 1, 2),
    (1, 1, 1, 3),
    (1, 2, 1, 4),
    (1, 3, 1, 5),
    (1, 4, 1, 6),
    (1, 5, 1, 7),
    (1, 10, 1, 8),
    (1, 7, 0, 9),
    (1, 8, 0, 10),
    (1, 9, 0, 11);

INSERT INTO profile_group_group (parent_id, child_id, sequence) VALUES
    (4, 7, 0),
    (4, 8, 1),
    (4, 9, 2);

-- Profiles -------------------------------------------------------------------------------------------------------

INSERT INTO profile_item (id, name, description, icon, icon_large, format_ext, format_name, audio_format,
                          video_codec_name, width, height, keep_ori_frame_rate, frame_rate, video_bitrate,
                          audio_codec_name, sample_rate, channel, audio_bitrate, extra_param) VALUES
    -- HD video
    (1, 'H.264 HD Video (1080p)', 'H.264 and AAC in MP4, 1920*1080', 'mp4.svg', 'mp4_large.svg', '.mp4', 'mp4', 0,
     'libx264', 1920, 1080, 1, -1, 8000000, 'libfaac', 48000, 2, 192000, '-preset medium'),
    (2, 'H.264 HD Video (720p)', 'H.264 and AAC in MP4, 1280*720', 'mp4.svg', 'mp4_large.svg', '.mp4', 'mp4', 0,
     'libx264', 1280, 720, 1, -1, 5000000, 'libfaac', 48000, 2, 160000, '-preset medium'),
    (3, 'H.265 HD Video (1080p)', 'H.265 and AAC in MP4, half the size of H.264', 'hevc.svg', 'hevc_large.svg',
     '.mp4', 'mp4', 0, 'libx265', 1920, 1080, 1, -1, 4000000, 'libfaac', 48000, 2, 192000, '-preset medium'),
    (4, 'HD MKV Video with 5.1 Sound', 'H.264 and 5.1 AC-3 in Matroska', 'mkv.svg', 'mkv_large.svg', '.mkv',
     'matroska', 0, 'libx264', 1920, 1080, 1, -1, 8000000, 'ac3', 48000, 6, 448000, '-preset medium'),
    (5, 'HD Transport Stream Video', 'H.264 and AC-3 in MPEG-2 TS, for TV sets and recorders', 'ts.svg',
     'ts_large.svg', '.ts', 'mpegts', 0, 'libx264', 1920, 1080, 1, -1, 8000000, 'ac3', 48000, 2, 384000,
     '-preset medium'),
    (6, 'HD QuickTime Video', 'H.264 and AAC in MOV', 'mov.svg', 'mov_large.svg', '.mov', 'mov', 0, 'libx264', 1920,
     1080, 1, -1, 8000000, 'libfaac', 48000, 2, 192000, '-preset medium'),
    (7, 'HD WMV Video', 'Windows Media Video 8 and WMA, 1280*720', 'wmv.svg', 'wmv_large.svg', '.wmv', 'asf', 0,
     'wmv2', 1280, 720, 1, -1, 6000000, 'wmav2', 44100, 2, 192000, ''),
    (8, 'HD AVI Video', 'MPEG-4 and MP3 in AVI, 1280*720', 'avi.svg', 'avi_large.svg', '.avi', 'avi', 0, 'mpeg4',
     1280, 720, 1, -1, 6000000, 'libmp3lame', 48000, 2, 192000, ''),

    -- Common video
    (20, 'MP4 Video', 'MPEG-4 and AAC in MP4', 'mp4.svg', 'mp4_large.svg', '.mp4', 'mp4', 0, 'mpeg4', 640, 480, 1,
     -1, 1500000, 'libfaac', 44100, 2, 128000, ''),
    (21, 'AVI Video', 'MPEG-4 and MP3 in AVI', 'avi.svg', 'avi_large.svg', '.avi', 'avi', 0, 'mpeg4', 640, 480, 1,
     -1, 1500000, 'libmp3lame', 44100, 2, 128000, ''),
    (22, 'MKV Video', 'H.264 and AAC in Matroska', 'mkv.svg', 'mkv_large.svg', '.mkv', 'matroska', 0, 'libx264', 854,
     480, 1, -1, 1500000, 'libfaac', 44100, 2, 128000, '-preset medium'),
    (23, 'WMV Video', 'Windows Media Video 8 and WMA', 'wmv.svg', 'wmv_large.svg', '.wmv', 'asf', 0, 'wmv2', 640, 480,
     1, -1, 1500000, 'wmav2', 44100, 2, 128000, ''),
    (24, 'ASF Video', 'Windows Media in the Advanced Systems Format', 'asf.svg', 'asf_large.svg', '.asf', 'asf', 0,
     'wmv2', 640, 480, 1, -1, 1000000, 'wmav2', 44100, 2, 128000, ''),
    (25, 'MOV Video', 'MPEG-4 and AAC in QuickTime', 'mov.svg', 'mov_large.svg', '.mov', 'mov', 0, 'mpeg4', 640, 480,
     1, -1, 1500000, 'libfaac', 44100, 2, 128000, ''),
    (26, 'MPEG-2 Video', 'MPEG-2 and MP2 in an MPEG program stream', 'mpg.svg', 'mpg_large.svg', '.mpg', 'mpeg', 0,
     'mpeg2video', 720, 576, 0, 25000, 6000000, 'mp2', 48000, 2, 224000, ''),
    (27, 'DVD Video (PAL)', 'MPEG-2 and AC-3 in a VOB file, 720*576 at 25 fps', 'vob.svg', 'vob_large.svg', '.vob',
     'vob', 0, 'mpeg2video', 720, 576, 0, 25000, 6000000, 'ac3', 48000, 2, 192000, ''),
    (28, 'DVD Video (NTSC)', 'MPEG-2 and AC-3 in a VOB file, 720*480 at 29.97 fps', 'vob.svg', 'vob_large.svg',
     '.vob', 'vob', 0, 'mpeg2video', 720, 480, 0, 29970, 6000000, 'ac3', 48000, 2, 192000, ''),
    (29, 'DV Video (PAL)', 'Digital Video for camcorders and editors, 720*576 at 25 fps', 'dv.svg', 'dv_large.svg',
     '.dv', 'dv', 0, 'dvvideo', 720, 576, 0, 25000, 25000000, 'pcm_s16le', 48000, 2, 1536000, ''),
    (30, 'DV Video (NTSC)', 'Digital Video for camcorders and editors, 720*480 at 29.97 fps', 'dv.svg',
     'dv_large.svg', '.dv', 'dv', 0, 'dvvideo', 720, 480, 0, 29970, 25000000, 'pcm_s16le', 48000, 2, 1536000, ''),

    -- Web video
    (40, 'FLV Video', 'Sorenson Spark and MP3 in Flash Video', 'flv.svg', 'flv_large.svg', '.flv', 'flv', 0, 'flv',
     640, 360, 1, -1, 1000000, 'libmp3lame', 44100, 2, 128000, ''),
    (41, 'FLV H.264 Video', 'H.264 and AAC in Flash Video', 'flv.svg', 'flv_large.svg', '.flv', 'flv', 0, 'libx264',
     1280, 720, 1, -1, 2500000, 'libfaac', 44100, 2, 128000, '-preset medium'),
    (42, 'WebM Video (VP9)', 'VP9 and Opus in WebM, for every browser', 'webm.svg', 'webm_large.svg', '.webm', 'webm',
     0, 'libvpx-vp9', 1280, 720, 1, -1, 2000000, 'libopus', 48000, 2, 128000, '-deadline good -cpu-used 4 -row-mt 1'),
    (43, 'WebM Video (VP8)', 'VP8 and Vorbis in WebM', 'webm.svg', 'webm_large.svg', '.webm', 'webm', 0, 'libvpx',
     854, 480, 1, -1, 1500000, 'libvorbis', 48000, 2, 128000, '-deadline good -cpu-used 4'),
    (44, 'SWF Flash Movie', 'Sorenson Spark and MP3 in a Flash movie', 'swf.svg', 'swf_large.svg', '.swf', 'swf', 0,
     'flv', 480, 360, 0, 25000, 768000, 'libmp3lame', 22050, 2, 64000, ''),
    (45, 'YouTube HD Video', 'H.264 and AAC in MP4, ready to upload', 'web.svg', 'web_large.svg', '.mp4', 'mp4', 0,
     'libx264', 1280, 720, 1, -1, 5000000, 'libfaac', 48000, 2, 192000, '-preset medium -movflags +faststart'),

    -- Portable devices
    (60, 'iPhone Video', 'H.264 and AAC for iPhone', 'iphone.svg', 'iphone_large.svg', '.m4v', 'ipod', 0, 'libx264',
     1280, 720, 1, -1, 2500000, 'libfaac', 44100, 2, 128000, '-preset medium'),
    (61, 'iPod Video', 'H.264 and AAC for iPod, 640*480', 'ipod.svg', 'ipod_large.svg', '.m4v', 'ipod', 0, 'libx264',
     640, 480, 1, -1, 1000000, 'libfaac', 44100, 2, 128000, '-preset medium'),
    (62, 'PSP Video', 'MPEG-4 and AAC for PSP, 480*272', 'psp.svg', 'psp_large.svg', '.mp4', 'psp', 0, 'mpeg4', 480,
     272, 0, 29970, 768000, 'libfaac', 48000, 2, 128000, ''),
    (63, 'PS3 Video', 'H.264 and AAC for PS3, 1920*1080', 'ps3.svg', 'ps3_large.svg', '.mp4', 'psp', 0, 'libx264',
     1920, 1080, 1, -1, 8000000, 'libfaac', 48000, 2, 192000, '-preset medium'),
    (64, '3GP Video', 'H.263 and AAC for mobile phones, 176*144', '3gp.svg', '3gp_large.svg', '.3gp', '3gp', 0,
     'h263', 176, 144, 0, 15000, 256000, 'libfaac', 22050, 1, 32000, ''),
    (65, '3G2 Video', 'MPEG-4 and AAC for CDMA phones, 320*240', '3g2.svg', '3g2_large.svg', '.3g2', '3g2', 0,
     'mpeg4', 320, 240, 0, 15000, 384000, 'libfaac', 22050, 1, 48000, ''),
    (66, 'AMV Video', 'Video for cheap MP4 players, 160*128 at 25 fps', 'amv.svg', 'amv_large.svg', '.amv', 'amv', 0,
     'amv', 160, 128, 0, 25000, 600000, 'adpcm_ima_amv', 22050, 1, 0, '-block_size 882'),
    (67, 'Android Video', 'H.264 and AAC in MP4 for Android phones and tablets', 'android.svg', 'android_large.svg',
     '.mp4', 'mp4', 0, 'libx264', 1280, 720, 1, -1, 2500000, 'libfaac', 44100, 2, 128000, '-preset medium'),

    -- Audio
    (80, 'MP3 Audio', 'MPEG Layer-3, plays everywhere', 'mp3.svg', 'mp3_large.svg', '.mp3', 'mp3', 1, '', 0, 0, 0, 0,
     0, 'libmp3lame', 44100, 2, 192000, ''),
    (81, 'AAC Audio', 'Advanced Audio Coding in an ADTS stream', 'aac.svg', 'aac_large.svg', '.aac', 'adts', 1, '', 0,
     0, 0, 0, 0, 'libfaac', 44100, 2, 192000, ''),
    (82, 'M4A Audio', 'AAC in MPEG-4 audio, for iTunes and iPod', 'm4a.svg', 'm4a_large.svg', '.m4a', 'ipod', 1, '',
     0, 0, 0, 0, 0, 'libfaac', 44100, 2, 192000, ''),
    (83, 'AC3 Audio with 5.1 Sound', 'Dolby Digital AC-3, six channels', 'ac3.svg', 'ac3_large.svg', '.ac3', 'ac3', 1,
     '', 0, 0, 0, 0, 0, 'ac3', 48000, 6, 448000, ''),
    (84, 'AIFF Audio', 'Uncompressed Audio Interchange File Format', 'aiff.svg', 'aiff_large.svg', '.aiff', 'aiff', 1,
     '', 0, 0, 0, 0, 0, 'pcm_s16be', 44100, 2, 0, ''),
    (85, 'AU Audio', 'Uncompressed Sun AU', 'au.svg', 'au_large.svg', '.au', 'au', 1, '', 0, 0, 0, 0, 0, 'pcm_s16be',
     44100, 2, 0, ''),
    (86, 'FLAC Audio', 'Free Lossless Audio Codec', 'flac.svg', 'flac_large.svg', '.flac', 'flac', 1, '', 0, 0, 0, 0,
     0, 'flac', 44100, 2, 0, ''),
    (87, 'MP2 Audio', 'MPEG Layer-2', 'mp2.svg', 'mp2_large.svg', '.mp2', 'mp2', 1, '', 0, 0, 0, 0, 0, 'mp2', 48000,
     2, 224000, ''),
    (88, 'OGG Vorbis Audio', 'Vorbis in Ogg', 'ogg.svg', 'ogg_large.svg', '.ogg', 'ogg', 1, '', 0, 0, 0, 0, 0,
     'libvorbis', 44100, 2, 160000, ''),
    (89, 'MKA Audio', 'Opus in Matroska audio', 'mka.svg', 'mka_large.svg', '.mka', 'matroska', 1, '', 0, 0, 0, 0, 0,
     'libopus', 48000, 2, 160000, ''),
    (90, 'WAV Audio', 'Uncompressed Waveform audio', 'wav.svg', 'wav_large.svg', '.wav', 'wav', 1, '', 0, 0, 0, 0, 0,
     'pcm_s16le', 44100, 2, 0, ''),
    (91, 'WMA Audio', 'Windows Media Audio 2', 'wma.svg', 'wma_large.svg', '.wma', 'asf', 1, '', 0, 0, 0, 0, 0,
     'wmav2', 44100, 2, 192000, ''),
    (92, 'AAC Audio with 5.1 Sound', 'Six channels of AAC in MPEG-4 audio', 'm4a.svg', 'm4a_large.svg', '.m4a', 'ipod',
     1, '', 0, 0, 0, 0, 0, 'libfaac', 48000, 6, 384000, ''),

    -- 3D video
    (100, '3D Red/Cyan Anaglyph MP4', 'For red/cyan glasses, on any screen', '3d_anaglyph.svg',
     '3d_anaglyph_large.svg', '.mp4', 'mp4', 0, 'libx264', 1280, 720, 1, -1, 5000000, 'libfaac', 48000, 2, 160000,
     '-preset medium'),
    (101, '3D Dubois Anaglyph MKV', 'For red/cyan glasses, with the truest colours', '3d_anaglyph.svg',
     '3d_anaglyph_large.svg', '.mkv', 'matroska', 0, 'libx264', 1920, 1080, 1, -1, 8000000, 'libfaac', 48000, 2,
     192000, '-preset medium'),
    (102, '3D Side by Side (Half-Width) MP4', 'For 3D TV sets and projectors', '3d_sbs.svg', '3d_sbs_large.svg',
     '.mp4', 'mp4', 0, 'libx264', 1920, 1080, 1, -1, 8000000, 'libfaac', 48000, 2, 192000, '-preset medium'),
    (103, '3D Side by Side (Full) MKV', 'Both eyes at full size, for 3D players', '3d_sbs.svg', '3d_sbs_large.svg',
     '.mkv', 'matroska', 0, 'libx264', 1280, 720, 1, -1, 10000000, 'ac3', 48000, 2, 384000, '-preset medium'),
    (104, '3D Top and Bottom (Half-Height) MP4', 'For 3D TV sets and headsets', '3d_tb.svg', '3d_tb_large.svg', '.mp4',
     'mp4', 0, 'libx264', 1920, 1080, 1, -1, 8000000, 'libfaac', 48000, 2, 192000, '-preset medium'),
    (105, '3D Green/Magenta Anaglyph WMV', 'For green/magenta glasses', '3d_anaglyph.svg', '3d_anaglyph_large.svg',
     '.wmv', 'asf', 0, 'wmv2', 1280, 720, 1, -1, 6000000, 'wmav2', 44100, 2, 192000, ''),
    (106, '3D Amber/Blue Anaglyph AVI', 'For amber/blue glasses', '3d_anaglyph.svg', '3d_anaglyph_large.svg', '.avi',
     'avi', 0, 'mpeg4', 1280, 720, 1, -1, 6000000, 'libmp3lame', 48000, 2, 192000, '');

UPDATE profile_item SET flags = 1, "3d_depth" = 5, "3d_output" = CASE id
    WHEN 100 THEN 11 WHEN 101 THEN 13 WHEN 102 THEN 2 WHEN 103 THEN 1 WHEN 104 THEN 4 WHEN 105 THEN 15 WHEN 106 THEN 18
    END
WHERE id BETWEEN 100 AND 199;

INSERT INTO profile_group_item (group_id, item_id, sequence) VALUES
    (1, 1, 0), (1, 2, 1), (1, 3, 2), (1, 4, 3), (1, 5, 4), (1, 6, 5), (1, 7, 6), (1, 8, 7),
    (2, 20, 0), (2, 21, 1), (2, 22, 2), (2, 23, 3), (2, 24, 4), (2, 25, 5), (2, 26, 6), (2, 27, 7), (2, 28, 8),
    (2, 29, 9), (2, 30, 10),
    (3, 45, 0), (3, 42, 1), (3, 43, 2), (3, 40, 3), (3, 41, 4), (3, 44, 5),
    (4, 67, 3), (4, 66, 4),
    (7, 60, 0), (7, 61, 1),
    (8, 62, 0), (8, 63, 1),
    (9, 64, 0), (9, 65, 1),
    (5, 80, 0), (5, 81, 1), (5, 82, 2), (5, 92, 3), (5, 83, 4), (5, 84, 5), (5, 85, 6), (5, 86, 7), (5, 87, 8),
    (5, 88, 9), (5, 89, 10), (5, 90, 11), (5, 91, 12),
    (6, 100, 0), (6, 101, 1), (6, 102, 2), (6, 103, 3), (6, 104, 4), (6, 105, 5), (6, 106, 6);

-- Choices --------------------------------------------------------------------------------------------------------
-- Each family of profiles shares its lists. A list holds only what every encoder of the profile's container takes,
-- or what the settings dialog's own rules keep apart (5.1 sound only with the encoders that have it).

-- Frame rates: any rate for the encoders that take one; the standard rates for MPEG-2; one rate where the format
-- fixes it.
UPDATE profile_item SET frame_rates =
    '-1$Keep Original,23976$23.976,24000$24,25000$25,29970$29.97,30000$30,50000$50,59940$59.94,60000$60'
WHERE audio_format = 0;
UPDATE profile_item SET frame_rates = '23976$23.976,24000$24,25000$25,29970$29.97,30000$30,50000$50,59940$59.94'
WHERE video_codec_name = 'mpeg2video' AND format_name = 'mpeg';
UPDATE profile_item SET frame_rates = '25000$25' WHERE id IN (27, 29, 66);
UPDATE profile_item SET frame_rates = '29970$29.97' WHERE id IN (28, 30);
UPDATE profile_item SET frame_rates = '12000$12,15000$15,25000$25,29970$29.97' WHERE id IN (62, 64, 65);
UPDATE profile_item SET frame_rates = '15000$15,25000$25,29970$29.97,30000$30' WHERE id = 44;

-- Sizes.
UPDATE profile_item SET resolutions = '1920*1080,1440*1080,1280*720,1024*576,854*480,640*360' WHERE id IN (1, 2, 3, 4,
    5, 6, 41, 45, 63, 67, 100, 101, 102, 104);
UPDATE profile_item SET resolutions = '1920*1080,1280*720,1024*576,854*480,640*480,640*360' WHERE id IN (7, 8, 103,
    105, 106, 42, 60);
UPDATE profile_item SET resolutions = '1280*720,854*480,720*576,720*480,640*480,640*360,480*360,320*240' WHERE id IN (20,
    21, 22, 23, 24, 25, 40, 43, 61);
UPDATE profile_item SET resolutions = '720*576,704*576,544*576,480*576,352*576,352*288' WHERE id IN (26, 27);
UPDATE profile_item SET resolutions = '720*480,704*480,544*480,480*480,352*480,352*240' WHERE id = 28;
UPDATE profile_item SET resolutions = '720*576' WHERE id = 29;
UPDATE profile_item SET resolutions = '720*480' WHERE id = 30;
UPDATE profile_item SET resolutions = '480*360,400*300,320*240' WHERE id = 44;
UPDATE profile_item SET resolutions = '480*272,368*208,320*240' WHERE id = 62;
UPDATE profile_item SET resolutions = '176*144,128*96,352*288' WHERE id = 64;
UPDATE profile_item SET resolutions = '320*240,176*144' WHERE id = 65;
UPDATE profile_item SET resolutions = '160*128,176*144,208*176' WHERE id = 66;

-- Video encoders, by container.
UPDATE profile_item SET video_codecs = 'libx264$H.264,libx265$H.265,mpeg4$MPEG-4'
WHERE format_name IN ('mp4', 'mov') AND audio_format = 0;
UPDATE profile_item SET video_codecs = 'libx264$H.264,libx265$H.265,libvpx-vp9$VP9,mpeg4$MPEG-4'
WHERE format_name = 'matroska' AND audio_format = 0;
UPDATE profile_item SET video_codecs = 'libx264$H.264,libx265$H.265,mpeg2video$MPEG-2' WHERE format_name = 'mpegts';
UPDATE profile_item SET video_codecs = 'wmv2$Windows Media Video 8' WHERE format_name = 'asf' AND audio_format = 0;
UPDATE profile_item SET video_codecs = 'mpeg4$MPEG-4,libx264$H.264' WHERE format_name = 'avi';
UPDATE profile_item SET video_codecs = 'mpeg2video$MPEG-2' WHERE format_name IN ('mpeg', 'vob');
UPDATE profile_item SET video_codecs = 'dvvideo$DV' WHERE format_name = 'dv';
UPDATE profile_item SET video_codecs = 'flv$Sorenson Spark,libx264$H.264' WHERE format_name = 'flv';
UPDATE profile_item SET video_codecs = 'libvpx-vp9$VP9,libvpx$VP8' WHERE format_name = 'webm';
UPDATE profile_item SET video_codecs = 'flv$Sorenson Spark' WHERE format_name = 'swf';
UPDATE profile_item SET video_codecs = 'libx264$H.264' WHERE format_name = 'ipod' AND audio_format = 0;
UPDATE profile_item SET video_codecs = 'mpeg4$MPEG-4,libx264$H.264' WHERE format_name = 'psp';
UPDATE profile_item SET video_codecs = 'h263$H.263,mpeg4$MPEG-4' WHERE format_name = '3gp';
UPDATE profile_item SET video_codecs = 'mpeg4$MPEG-4' WHERE format_name = '3g2';
UPDATE profile_item SET video_codecs = 'amv$AMV' WHERE format_name = 'amv';

-- Video bitrates.
UPDATE profile_item SET video_bitrates = '2000000$2000 kbps,3000000$3000 kbps,4000000$4000 kbps,5000000$5000 kbps,'
    || '6000000$6000 kbps,8000000$8000 kbps,10000000$10000 kbps,12000000$12000 kbps,15000000$15000 kbps'
WHERE video_bitrate >= 4000000 AND video_codec_name <> 'dvvideo';
UPDATE profile_item SET video_bitrates = '500000$500 kbps,768000$768 kbps,1000000$1000 kbps,1500000$1500 kbps,'
    || '2000000$2000 kbps,2500000$2500 kbps,3000000$3000 kbps,4000000$4000 kbps'
WHERE video_bitrate BETWEEN 500000 AND 3999999;
UPDATE profile_item SET video_bitrates = '128000$128 kbps,256000$256 kbps,384000$384 kbps,512000$512 kbps'
WHERE id IN (64, 65);
UPDATE profile_item SET video_bitrates = '400000$400 kbps,600000$600 kbps,800000$800 kbps' WHERE id = 66;
UPDATE profile_item SET video_bitrates = '25000000$25000 kbps' WHERE video_codec_name = 'dvvideo';

-- Sound: encoders, sample rates, channels and bitrates, by container.
UPDATE profile_item SET audio_codecs = 'libfaac$AAC,libmp3lame$MP3,ac3$AC-3', sample_rates =
    '32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1'
WHERE format_name IN ('mp4', 'mov');
UPDATE profile_item SET audio_codecs = 'libfaac$AAC,ac3$AC-3,libmp3lame$MP3,flac$FLAC', sample_rates =
    '32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1'
WHERE format_name = 'matroska' AND audio_format = 0;
UPDATE profile_item SET audio_codecs = 'ac3$AC-3,libfaac$AAC,mp2$MP2', sample_rates =
    '32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1'
WHERE format_name = 'mpegts';
UPDATE profile_item SET audio_codecs = 'wmav2$WMA', sample_rates = '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,'
    || '48000$48000 Hz', channels = '1$Mono,2$Stereo'
WHERE format_name = 'asf';
UPDATE profile_item SET audio_codecs = 'libmp3lame$MP3,ac3$AC-3,mp2$MP2', sample_rates =
    '32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1'
WHERE format_name = 'avi';
UPDATE profile_item SET audio_codecs = 'mp2$MP2,ac3$AC-3', sample_rates = '44100$44100 Hz,48000$48000 Hz',
    channels = '1$Mono,2$Stereo'
WHERE format_name = 'mpeg';
UPDATE profile_item SET audio_codecs = 'ac3$AC-3,mp2$MP2', sample_rates = '48000$48000 Hz',
    channels = '2$Stereo,6$5.1'
WHERE format_name = 'vob';
UPDATE profile_item SET audio_codecs = 'pcm_s16le$PCM', sample_rates = '48000$48000 Hz', channels = '2$Stereo'
WHERE format_name = 'dv';
UPDATE profile_item SET audio_codecs = 'libmp3lame$MP3,libfaac$AAC', sample_rates =
    '11025$11025 Hz,22050$22050 Hz,44100$44100 Hz', channels = '1$Mono,2$Stereo'
WHERE format_name = 'flv';
UPDATE profile_item SET audio_codecs = 'libmp3lame$MP3', sample_rates = '11025$11025 Hz,22050$22050 Hz,44100$44100 Hz',
    channels = '1$Mono,2$Stereo'
WHERE format_name = 'swf';
UPDATE profile_item SET audio_codecs = 'libopus$Opus,libvorbis$Vorbis', sample_rates = '48000$48000 Hz',
    channels = '1$Mono,2$Stereo'
WHERE format_name = 'webm';
UPDATE profile_item SET audio_codecs = 'libfaac$AAC', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo'
WHERE format_name IN ('ipod', 'psp');
UPDATE profile_item SET audio_codecs = 'libfaac$AAC', sample_rates = '8000$8000 Hz,16000$16000 Hz,22050$22050 Hz,'
    || '32000$32000 Hz,44100$44100 Hz', channels = '1$Mono,2$Stereo'
WHERE format_name IN ('3gp', '3g2');
UPDATE profile_item SET audio_codecs = 'adpcm_ima_amv$IMA ADPCM', sample_rates = '22050$22050 Hz',
    channels = '1$Mono'
WHERE format_name = 'amv';

UPDATE profile_item SET audio_bitrates = '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,'
    || '192000$192 kbps,224000$224 kbps,256000$256 kbps,320000$320 kbps,384000$384 kbps,448000$448 kbps'
WHERE audio_format = 0;
UPDATE profile_item SET audio_bitrates = '16000$16 kbps,24000$24 kbps,32000$32 kbps,48000$48 kbps,64000$64 kbps,'
    || '96000$96 kbps,128000$128 kbps'
WHERE format_name IN ('3gp', '3g2', 'swf');
UPDATE profile_item SET audio_bitrates = '0$Fixed' WHERE format_name = 'amv';
UPDATE profile_item SET audio_bitrates = '1536000$1536 kbps' WHERE format_name = 'dv';

-- Sound-only profiles.
UPDATE profile_item SET audio_codecs = 'libmp3lame$MP3', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo',
    audio_bitrates = '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,192000$192 kbps,'
    || '256000$256 kbps,320000$320 kbps'
WHERE id = 80;
UPDATE profile_item SET audio_codecs = 'libfaac$AAC', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1',
    audio_bitrates = '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,192000$192 kbps,'
    || '256000$256 kbps,320000$320 kbps,384000$384 kbps'
WHERE id IN (81, 82, 92);
UPDATE profile_item SET audio_codecs = 'ac3$AC-3', sample_rates = '32000$32000 Hz,44100$44100 Hz,48000$48000 Hz',
    channels = '1$Mono,2$Stereo,6$5.1', audio_bitrates =
    '128000$128 kbps,192000$192 kbps,256000$256 kbps,320000$320 kbps,384000$384 kbps,448000$448 kbps'
WHERE id = 83;
UPDATE profile_item SET audio_codecs = 'pcm_s16be$PCM', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1',
    audio_bitrates = '0$Uncompressed'
WHERE id IN (84, 85);
UPDATE profile_item SET audio_codecs = 'flac$FLAC', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz,96000$96000 Hz', channels = '1$Mono,2$Stereo,6$5.1',
    audio_bitrates = '0$Lossless'
WHERE id = 86;
UPDATE profile_item SET audio_codecs = 'mp2$MP2', sample_rates = '32000$32000 Hz,44100$44100 Hz,48000$48000 Hz',
    channels = '1$Mono,2$Stereo', audio_bitrates =
    '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,192000$192 kbps,224000$224 kbps,256000$256 kbps,'
    || '320000$320 kbps,384000$384 kbps'
WHERE id = 87;
UPDATE profile_item SET audio_codecs = 'libvorbis$Vorbis', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo',
    audio_bitrates = '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,192000$192 kbps,256000$256 kbps'
WHERE id = 88;
UPDATE profile_item SET audio_codecs = 'libopus$Opus,libvorbis$Vorbis,flac$FLAC', sample_rates = '48000$48000 Hz',
    channels = '1$Mono,2$Stereo,6$5.1', audio_bitrates =
    '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,192000$192 kbps,256000$256 kbps'
WHERE id = 89;
UPDATE profile_item SET audio_codecs = 'pcm_s16le$PCM', sample_rates =
    '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,48000$48000 Hz', channels = '1$Mono,2$Stereo,6$5.1',
    audio_bitrates = '0$Uncompressed'
WHERE id = 90;
UPDATE profile_item SET audio_codecs = 'wmav2$WMA', sample_rates = '22050$22050 Hz,32000$32000 Hz,44100$44100 Hz,'
    || '48000$48000 Hz', channels = '1$Mono,2$Stereo', audio_bitrates =
    '64000$64 kbps,96000$96 kbps,128000$128 kbps,160000$160 kbps,192000$192 kbps'
WHERE id = 91;

-- Accepted sources -----------------------------------------------------------------------------------------------

INSERT INTO input_set (id, support_allfiles) VALUES (1, 0);

INSERT INTO input_filter (id, name, extern_fmt, audio_fmt) VALUES
    (1, 'MPEG-4 Video Files', '*.mp4;*.m4v;*.mov;*.3gp;*.3g2', 0),
    (2, 'Matroska and WebM Files', '*.mkv;*.webm', 0),
    (3, 'AVI Files', '*.avi;*.divx', 0),
    (4, 'Windows Media Files', '*.wmv;*.asf', 0),
    (5, 'MPEG Files', '*.mpg;*.mpeg;*.m2v;*.vob;*.ts;*.m2ts;*.mts', 0),
    (6, 'Flash Video Files', '*.flv;*.f4v;*.swf', 0),
    (7, 'Other Video Files', '*.dv;*.ogv;*.amv', 0),
    (8, 'Compressed Audio Files', '*.mp3;*.aac;*.m4a;*.ac3;*.ogg;*.oga;*.opus;*.mka;*.mp2;*.wma', 1),
    (9, 'Uncompressed and Lossless Audio Files', '*.wav;*.aiff;*.aif;*.au;*.flac', 1),
    (10, 'CUE Sheets', '*.cue', 1);

INSERT INTO input_set_filter (set_id, filter_id) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 7), (1, 8), (1, 9), (1, 10);

COMMIT;
