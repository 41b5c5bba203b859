<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ATISupportNotifyDlg</name>
    <message>
        <source>In order to use the AMD APP technology, you have to install AMD Graphics Driver first. More info, please visit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoShutDownDlg</name>
    <message>
        <source>Auto Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System will be shut down in 20 second(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System will be shut down in %1 second(s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureList</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfAddDVDProcessingDlg</name>
    <message>
        <source>Load DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfAddFileProcessingDlg</name>
    <message>
        <source>Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning. Please wait a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfAddFileResultDlg</name>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add the following file(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfConvertFileOverwriteDlg</name>
    <message>
        <source>Confirm File Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to followings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfDVDChapterItemContainer</name>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfDVDParserModeDlg</name>
    <message>
        <source>Select DVD Loading Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select DVD loading mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Navigator Mode (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Parser Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it fails to load or decode the DVD, please try the other mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfFileCannotConvertDlg</name>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not perform conversion for the following file(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfFileInputFilter</name>
    <message>
        <source>All Supported Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Audio Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Video Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfLoadBDThread</name>
    <message>
        <source>Succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to load Blu-ray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load Blu-ray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load Blu-ray playlist. It may be a new Blu-ray version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid playlist found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading playlist %1    ( Finished: %2 / Total: %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file %1    ( Finished: %2 / Total: %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the Blu-ray file. It may be a new Blu-ray version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfLoadDVDThread</name>
    <message>
        <source>Succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to load DVD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing DVD ...

Analyzing DVD menu entry...   ( Current: %1 / Total: %2 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load DVD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorizing DVD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading DVD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid title found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1    ( Finished: %2 / Total: %3 )

Loading title %4    ( Finished: %5 / Total: %6 )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfLoadFilesThread</name>
    <message>
        <source>Unsupported file formats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File duration is less than 1 second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video and audio found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video width or height is less than 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cue item added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfMediaInputItem</name>
    <message>
        <source>Chapter_%1_%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m2ts_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File duration is less than 1 second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video and audio track found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio track found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video width or height is less than 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current audio output is 5.1 channels or higher, conversion can&apos;t be performed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; doesn&apos;t have a video stream or audio stream, so it cann&apos;t be converted with PSP/PS3 mp4 profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For &quot;%1&quot;, its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you cannot specify 1 Channel with the profile output audio.Please click &quot;Settings&quot; button and make sure the &quot;Channels&quot; option is not 1 Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; doesn&apos;t have video stream, DV Profile needs video stream exsiting, so it can&apos;t be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; doesn&apos;t have a audio stream, so it cann&apos;t be converted with a audio output profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For &quot;%1&quot;. Make sure your selected audio track input has the same channels when using 5.1 channels or higher audio output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; doesn&apos;t have a video stream or audio stream, so it can&apos;t be converted with PSP/PS3 mp4 profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For &quot;%1&quot;, its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you cannot specify 1 Channel with the profile output audio. Please click Settings and make sure the Channel is not 1 Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; doesn&apos;t have a audio stream, so it can&apos;t be converted with a audio output profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For &quot;%1&quot;. make sure your selected audio track input has the same channels when using 5.1 channels or higher audio output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfMediaItem</name>
    <message>
        <source>Output profile is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfMediaOutputItem</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are items without profile specified. Please specify profile(s) for them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; exists, Would you like to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output path &quot;%1&quot; is too long. Please choose a shorter folder or name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfMediaOutputItemContainer</name>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfMergedItem</name>
    <message>
        <source>Output profile is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfTrimEditDialog</name>
    <message>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set end point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Segment(s) / Total Duration 00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge into one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed some settings, do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Segment(s) / Total Duration %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfTrimItem</name>
    <message>
        <source>%1-Segment %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output profile is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfTrimPieceListView</name>
    <message>
        <source>Segment %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfTrimPieceWidget</name>
    <message>
        <source>Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideoControlBar</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to embedded preview window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save snapshot as thumbnail.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideoConverter</name>
    <message>
        <source>There is nothing to convert in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideoEditDialog</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed some settings, do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideoItemPropertyDlg</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The properties could not be written to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideoModel</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To load another Blu-ray item, the loaded one will be removed. Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Blu-ray...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Blu-ray...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Blu-ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load Blu-ray. It maybe the new Blu-ray version. Please contact our support team for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected profile in the group of Final Cut Pro requires FCP 6(or above version) installed, otherwise the converted files will have audio only without image. If you have installed FCP X and still appear this message, you need to install the ProAppsQTCodecs.dmg. Please download from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to continue converting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To load another DVD, the loaded one will be removed. Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load DVD Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set profile for the following file(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported file formats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip-%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideoPlayer</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save snapshot as thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideo_ColumnName_String</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfVideo_ColumnToolTip_String</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GettingStartedFrm</name>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Click </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to import a 2D video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select 3D format of the output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Select output file format from the &quot;Profile&quot; list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Click </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to import a 3D video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select 3D format of the original file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Select 3D format of the output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Select the L/R eye image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Select output file format from the &quot;Profile&quot; list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Click </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>2Dto3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D to 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert 2D video to 3D video including Anaglyph(ten types), Side by Side(Half-Width/Full), Top and Bottom(Half-Height/Full) for watching on standard TV/3D TV or other 3D compatible display device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Dto3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D to 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Side by Side(Half-Width/Full), Top and Bottom(Half-Height/Full) video to 3D video including Anaglyph, Side by Side or Top and Bottom. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Dto2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D to 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Side by Side(Half-Width/Full), Top and Bottom(Half-Height/Full) video to 2D video for watching on TV, computer or other display device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more about 3D format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select 3D format for the output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 3D Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output left-eye image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output right-eye image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side(Half-Width)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side(Full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Half-Height)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch L/R Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit advanced profile settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Blu-ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Blu-ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, high quality Dubois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile catalogue &quot;%1&quot; could not be read, so no output format can be chosen. Please reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check file(s) to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add file(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Disk space may be inadequate,Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected Blu-ray folder is invalid. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc is invalid, please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Blu-ray Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select DVD Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected DVD folder is invalid, please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid resolution. Both width and height must be multiples of 2, and range from 64*64 to 1920*1280.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own profiles could not be saved in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GPP Files (*.3gp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GPP2 Files (*.3g2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Streaming Format Files (*.asf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Video Interleaved Files (*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Video Files (*.dv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Video Files (*.vob)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Video Files (*.flv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Transport Stream Files (*.ts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime Video Files (*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4 Files (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4V MPEG-4 Video Files (*.m4v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Video Files (*.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG Video Files (*.mpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska Video Files (*.mkv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF Format Files (*.swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Media Video Files (*.amv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Television Files (*.mtv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDS Video Files (*.dpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Audio Coding Files (*.aac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Digital AC-3 Files (*.ac3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Interchange File Format Files (*.aiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Multi-Rate Format Files (*.amr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun AU Format Files (*.au)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Lossless Audio Codec Files (*.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG Layer-3 Audio Files (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4 Audio Files (*.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG Layer-2 Audio Files (*.mp2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis Audio Files (*.ogg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska Audio Files (*.mka)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Audio Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Audio Files (*.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable, Please select another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation you have done will not be saved and the program will back to the original status. Continue to back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select 3D format for the original video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original 3D Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the output video frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; doesn&apos;t have an audio stream, and files of this profile can&apos;t be made without one, so it can&apos;t be converted with this profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>Are you sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Affinity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable NVIDIA GPU Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable AMD APP Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates Automatically:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable, please select another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed some settings. Do you want to save the changes before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ridezuzari</name>
    <message>
        <source>Show original picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show rendered picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set end point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deinterlacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select watermark text font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select watermark text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select watermark picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan &amp; Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Supported Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGA Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RidezuzariEx</name>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable 3D Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anaglyph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side(Half-Width)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side(Full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Half-Height)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Left Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Area Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position of Crop Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deinterlacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select watermark text font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select watermark text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select watermark picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left/Right Eye Size: 1920*1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, high quality Dubois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan &amp; Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to apply the settings to all items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Supported Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGA Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left/Right Eye Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VavuriduGroup</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VavuriduModel</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VavuriduSettingDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current profile settings as user defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user defined profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable 3D Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anaglyph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side(Half-Width)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side(Full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Half-Height)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Left Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more about 3D format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/cyan anaglyph, high quality Dubois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/magenta anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, half color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber/blue anaglyph, full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed some settings. Do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the new profile&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name you specified already exists, please input another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user defined profile &quot;%1&quot;, are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan &amp; Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the output format from the &quot;Profile&quot; list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Encoder&quot; stands for Video Codec, convert media files to the selected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Resolution&quot; means the video size in Width(pixels)*Height(pixels).  You can choose a similar size for your playback device screen resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Aspect Ratio&quot; means width to height ratio according to the screen aspect of the playback device. The supported input formats like 4:3, 16:9 or 1.33:1, 1.77:1.Note: For the characteristic of certain encoder itself, the setting may not be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set how many frames should be displayed per second (FPS). Higher frame rate increases the smoothness when played back, and usually 25--30 frame per second can provide you with a very good viewing experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Video Bitrate&quot; refers to either a constant number of bits used to Encode each second of video, or the average number per second (in kbit/s). The Video Bitrate is bigger, the image quality is better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Zoom Mode&quot; can deal with the blank edge when the aspect ratio of the original and the output is different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Encoder&quot; stands for Audio Codec, convert media files to the selected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Sample Rate&quot; refers to the sampling Frequency of an analog to digital conversion (or analog capture). Sample Rate is measured in samples per second, where 1 Sample per second is equivalent to a sampling frequency of 1Hz. The higher Sample Rate, the better aural effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this setting, you can select the number of channals including 1(Mono), 2(Stereo) and 5.1.Note: Your selected audio track input has the same channels when using 5.1 channels or higher audio output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Audio Bitrate&quot; refers to either a constant number of bits used to Encode each second of audio, or the average number per second (in kbit/s). The Audio Bitrate is bigger, the sound quality is better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this option to turn on 3D settings. Uncheck to turn off 3D settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anaglyph images are used to provide a stereoscopic 3D effect, when viewed with glasses where the two lenses are different (usually chromatically opposite) colors, such as red and cyan. Images are made up of two color layers, superimposed, but offset with respect to each other to produce a depth effect. To view Anaglyph 3D video, all you need is a pair of archetypical 3D glasses. No special hardware or software needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side-by-Side(Half-Width) 3D video consists of two halves on the left and right, with the entire frame for the left eye scaled down horizontally to fit the left-half of the frame, and the entire frame for the right eye scaled down horizontally to fit the right side of the frame. More specialized hardware are needed to play Side-by-Side 3D videos, including a 3D PC or 3D TV and a pair of assorted glasses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side-by-Side 3D video consists of the entire frame on the left and right, with the left eye horizontally to fit the left side of the frame, and the right eye horizontally to fit the right side of the frame. More specialized hardware are needed to play Side-by-Side 3D videos, including a 3D PC or 3D TV and a pair of assorted glasses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom(Half-Height) 3D video consists of two halves on the top and bottom, with the entire frame for the left eye scaled down vertically to fit the top-half of the frame, and the entire frame for the right eye scaled down vertically to fit the bottom side of the frame. More specialized hardware are needed to play Side-by-Side 3D videos, including a 3D PC or 3D TV and a pair of assorted glasses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom 3D video consists of the entire frame on the top and bottom, with the left eye vertically to fit the top side of the frame, and the right eye vertically to fit the bottom side of the frame. More specialized hardware are needed to play Side-by-Side 3D videos, including a 3D PC or 3D TV and a pair of assorted glasses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust 3D Depth to achieve the perfect visual effect and comfort level. The more 3D Depth, the stronger space sense but the lower comfort level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the viewed frame of left and right eyes to adjust the output effect. Checking this option and unchecking, you can get the opposite space sense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Channel Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Channels Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.1 Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid resolution. Both width and height must be multiples of 2, and range from 64*64 to 1920*1280.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid output aspect ratio. Valid input like &quot;16:9&quot;, &quot;1.77:1&quot; or &quot;1.77&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate is larger than %1 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate is smaller than %1 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate must be multiples of 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate is larger than 160 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate is smaller than 8 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate is larger than 384 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate is smaller than 32 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Channels you selected does not support the Audio Encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a name for the new profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VavuriduView</name>
    <message>
        <source>Input the profile&apos;s name you want to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more about 3D format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vavuridu_Profile</name>
    <message>
        <source>The encoder of this profile writes pictures of %1 only, not of %2*%3. With a full side by side or top and bottom output the picture is twice as large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoConverterDlg</name>
    <message>
        <source>Creating File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time: 00:00:00 / Remaining time: 00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted length of the current file: 00:00:00 / 00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down computer when conversion completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output folder when conversion completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time: %1 / Remaining time: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted length of the current file: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion is failed.
Do you want to convert another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion completed.
Continue to convert another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop conversion?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoConverter_Main</name>
    <message>
        <source>Loading language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framework initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading skin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing main window...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zaruvi</name>
    <message>
        <source>Unknown parameter -%1 is ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%2&quot; of -%1 is refused (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; isn&apos;t there; it is ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; sets %2, which %3 refuses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter &quot;%1&quot; is not a -name value pair and is ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 encoder failed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 encoder can&apos;t take %2×%3: width and height must be multiples of %4 and %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 encoder refuses %2×%3 at %4 fps (%5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 encoder refuses %2 Hz with %3 channels (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound can&apos;t be converted for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 container refuses these streams (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be replaced: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No container is known for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The container format %1 can&apos;t be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSP format needs pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output would hold neither pictures nor sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be used here; libx264 encodes instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video encoder %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 fps instead of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio encoder %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blu-ray&apos;s structure is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Blu-ray at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip %1 of the Blu-ray can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blu-ray&apos;s clips are empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Blu-ray source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blu-ray is encrypted, and encrypted discs can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blu-ray has no playlist %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip information of %1 can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a disc source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no DVD at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVD&apos;s structure is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVD&apos;s table of titles can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title %1 of the DVD can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVD has no title %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a DVD title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video files of title %1 can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title %1 is encrypted, and encrypted discs can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title %1 of the DVD has no chapter %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video files of title %1 can&apos;t be read, or are damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title %1 has nothing to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has neither pictures nor sound to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be previewed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t go to %1 s in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a media file that can be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The streams of the source can&apos;t be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source has no streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source has neither pictures nor sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound track %1 is in %2, which can&apos;t be decoded; choose another sound track, or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream %1 is in %2, which can&apos;t be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 decoder can&apos;t be opened (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source can&apos;t seek; it is read from its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source can&apos;t be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source is damaged at its end (%1); it is converted as far as it goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged data in the source is skipped (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timestamps of the source start over after %1 s; its timeline runs on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the source could be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture in the source could be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound in the source could be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damaged packets were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source ends after %1 s, before the %2 s it states; it is converted as far as it goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source ends after %1 s, before the end of the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subtitles can&apos;t be decoded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound can&apos;t be resampled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be converted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion was cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the range could be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be converted: its picture is too small to split into two eyes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be converted: the crop leaves nothing of an eye.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be converted: its picture is too thin to show at the output&apos;s size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be probed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures can&apos;t be deinterlaced; they are converted as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound&apos;s timestamps lie closer together than its packets last; they are laid end to end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZyMainWindowBase</name>
    <message>
        <source>Copyright (C) %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
