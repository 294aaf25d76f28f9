#!/usr/bin/env bash
# Packs the staged Windows program into an MSI:
#   bash scripts/windows-msi.sh STAGE VERSION ICON OUT.msi
# (scripts/windows.sh runs it; the Wine checks run it for other versions).
#
# One package for both ways of installing:
#   msiexec /i korvalis.msi                     per machine (Program Files, HKLM),
#                                               with a short Czech dialog
#   msiexec /i korvalis.msi /qn                 the same, silently
#   msiexec /i korvalis.msi MSIINSTALLPERUSER=1 per user, no administrator
#                                               (%LOCALAPPDATA%\Programs, HKCU)
# ALLUSERS is 2, so Windows Installer 5 chooses the context by
# MSIINSTALLPERUSER; two small custom actions do the same where the
# installer does not (Wine): ALLUSERS empty and the user's programs folder.
# A per-user install leaves a mark in HKCU that later runs (repair, removal,
# upgrade) read back, so they work in the same context.
#
# The UpgradeCode is fixed and the ProductCode is derived from the version:
# an install replaces any older version or the same version; an older MSI
# over a newer install stops with a Czech message. wixl (0.101) writes what
# it can; msibuild then fills in what wixl cannot write: the code page, the
# Czech texts (wixl crashes on them), the per-user registry root, the
# upgrade range that includes the same version, the files' versions, the
# summary's language, and the dialogs.
set -euo pipefail

stage=$(cd "$1" && pwd)
version=$2
icon=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
msi=$4

upgrade_code=6F3D2A47-1C8E-4B0A-9D5E-2B7C4E91A0F3
publisher=Korvalis
publisher_url=${KORVALIS_PUBLISHER_URL:-https://korvalis.example.org/}
product_code=$(python3 -c "import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), 'korvalis ' + sys.argv[2])).upper())" \
  "$upgrade_code" "$version")
package_code=$(python3 -c 'import uuid; print(str(uuid.uuid4()).upper())')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wxs=$work/korvalis.wxs
# wixl takes only paths relative to the .wxs file.
ln -s "$stage" "$work/stage"
ln -s "$icon" "$work/korvalis.ico"

# --- What wixl writes ---------------------------------------------------------

files() {
  local dir file n=0
  for dir in "" platforms styles translations fonts multimedia; do
    [ -d "$stage/$dir" ] || continue
    [ -n "$dir" ] && echo "          <Directory Id=\"dir_$dir\" Name=\"$dir\">"
    for file in "$stage/${dir:+$dir/}"*; do
      [ -f "$file" ] || continue
      # The zip's guide to itself; wixl drops its Czech name anyway.
      [ "$(basename "$file")" = ČTIMNE.txt ] && continue
      n=$((n + 1))
      echo "            <Component Id=\"c$n\" Guid=\"*\" Win64=\"yes\"><File Id=\"f$n\" Name=\"$(basename "$file")\" Source=\"stage/${file#"$stage"/}\" KeyPath=\"yes\"/></Component>"
      printf 'f%s\t%s\n' "$n" "$file" >> "$work/ids.tsv"
    done
    [ -n "$dir" ] && echo "          </Directory>"
  done
  return 0
}

component_refs() {
  local n
  n=$(grep -c '<Component Id="c' "$work/files.xml")
  for ((i = 1; i <= n; i++)); do echo "      <ComponentRef Id=\"c$i\"/>"; done
}

files > "$work/files.xml"

cat > "$wxs" <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="$product_code" Name="Korvalis" Language="1029" Version="$version"
           Manufacturer="$publisher" UpgradeCode="$upgrade_code">
    <Package InstallerVersion="500" Compressed="yes" Description="Korvalis $version"/>
    <Media Id="1" Cabinet="korvalis.cab" EmbedCab="yes"/>
    <Icon Id="korvalis.ico" SourceFile="korvalis.ico"/>
    <Property Id="ARPPRODUCTICON" Value="korvalis.ico"/>
    <Property Id="ARPURLINFOABOUT" Value="$publisher_url"/>
    <Property Id="ARPHELPLINK" Value="$publisher_url"/>
    <Property Id="ALLUSERS" Value="2"/>
    <Property Id="DefaultUIFont" Value="KorvalisText"/>
    <Property Id="MSIINSTALLPERUSER">
      <RegistrySearch Id="perUserMark" Root="HKCU" Key="Software\\Korvalis" Name="installedPerUser" Type="raw"/>
    </Property>
    <Upgrade Id="$upgrade_code">
      <UpgradeVersion Minimum="0.0.0" IncludeMinimum="yes" Maximum="$version" IncludeMaximum="yes" Property="OLDERFOUND"/>
      <UpgradeVersion Minimum="$version" IncludeMinimum="no" OnlyDetect="yes" Property="NEWERFOUND"/>
    </Upgrade>
    <Condition Message="KORVALIS_NEWER">NOT NEWERFOUND</Condition>
    <CustomAction Id="PerUserContext" Property="ALLUSERS" Value="{}"/>
    <CustomAction Id="PerUserFolder" Property="ProgramFiles64Folder" Value="[LocalAppDataFolder]Programs\\"/>
    <InstallExecuteSequence>
      <RemoveExistingProducts After="InstallValidate"/>
      <Custom Action="PerUserContext" After="AppSearch">MSIINSTALLPERUSER=1</Custom>
      <Custom Action="PerUserFolder" Before="CostFinalize">MSIINSTALLPERUSER=1</Custom>
    </InstallExecuteSequence>
    <InstallUISequence>
      <Custom Action="PerUserContext" After="AppSearch">MSIINSTALLPERUSER=1</Custom>
      <Custom Action="PerUserFolder" Before="CostFinalize">MSIINSTALLPERUSER=1</Custom>
    </InstallUISequence>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Korvalis">
$(cat "$work/files.xml")
          <Component Id="setupFiles" Guid="8e2b5c14-93d7-4a61-b0f8-1d6a7c3e5f92" Win64="yes">
            <RegistryValue Root="HKMU" Key="Software\\Classes\\.korvalis" Type="string" Value="Korvalis.Setup" KeyPath="yes"/>
            <RegistryValue Root="HKMU" Key="Software\\Classes\\.korvalis" Name="Content Type" Type="string" Value="application/x-korvalis"/>
            <RegistryValue Root="HKMU" Key="Software\\Classes\\Korvalis.Setup" Type="string" Value="KORVALIS_FILE_TYPE"/>
            <RegistryValue Root="HKMU" Key="Software\\Classes\\Korvalis.Setup\\DefaultIcon" Type="string" Value="[INSTALLDIR]korvalis.exe,0"/>
            <RegistryValue Root="HKMU" Key="Software\\Classes\\Korvalis.Setup\\shell\\open\\command" Type="string" Value="&quot;[INSTALLDIR]korvalis.exe&quot; &quot;%1&quot;"/>
          </Component>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="startMenu" Guid="3c1a8e55-7d2f-4c6b-8a19-5e0f2d7b9c41" Win64="yes">
          <Shortcut Id="startMenuShortcut" Name="Korvalis" Description="KORVALIS_SHORTCUT"
                    Target="[INSTALLDIR]korvalis.exe" WorkingDirectory="INSTALLDIR" Icon="korvalis.ico"/>
          <RegistryValue Root="HKMU" Key="Software\\Korvalis" Name="startMenu" Type="integer" Value="1" KeyPath="yes"/>
          <RegistryValue Root="HKMU" Key="Software\\Korvalis" Name="installedPerUser" Type="string" Value="[MSIINSTALLPERUSER]"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="main" Level="1">
$(component_refs)
      <ComponentRef Id="startMenu"/>
      <ComponentRef Id="setupFiles"/>
    </Feature>
  </Product>
</Wix>
WXS

rm -f "$msi"
wixl -a x64 -o "$msi" "$wxs"

# --- What msibuild adds ---------------------------------------------------------

# SQL string literals: the texts hold no apostrophes.
q() { printf "'%s'" "$1"; }

queries=()
add() { queries+=(-q "$1"); }

# Czech texts, in the Central European code page of Czech Windows.
printf '\r\n\r\n1250\t_ForceCodepage\r\n' > "$work/_ForceCodepage.idt"

add "UPDATE \`LaunchCondition\` SET \`Description\` = $(q 'Na tomto počítači je už nainstalována novější verze programu Korvalis. Chcete-li místo ní tuto starší, odinstalujte nejdřív tu novější.') WHERE \`Description\` = 'KORVALIS_NEWER'"
add "UPDATE \`Registry\` SET \`Value\` = $(q 'Nastavení vln pro Korvalis') WHERE \`Value\` = 'KORVALIS_FILE_TYPE'"
add "UPDATE \`Shortcut\` SET \`Description\` = $(q 'Skládání dvou postupných vln') WHERE \`Description\` = 'KORVALIS_SHORTCUT'"
# wixl writes HKMU as 4; the installer's code for it is -1.
add "UPDATE \`Registry\` SET \`Root\` = -1 WHERE \`Root\` = 4"
# wixl misplaces Before/After: the per-user context right after AppSearch
# has read the mark, the folder right before the paths are resolved.
for sequence in InstallExecuteSequence InstallUISequence; do
  add "UPDATE \`$sequence\` SET \`Sequence\` = 51 WHERE \`Action\` = 'PerUserContext'"
  add "UPDATE \`$sequence\` SET \`Sequence\` = 999 WHERE \`Action\` = 'PerUserFolder'"
done
add "UPDATE \`Property\` SET \`Value\` = 'OLDERFOUND;NEWERFOUND;MSIINSTALLPERUSER' WHERE \`Property\` = 'SecureCustomProperties'"
# wixl leaves out "include the maximum" (0x200); Attributes is part of the
# key, so the row is written anew: older versions and the same one (0x100 | 0x200).
add "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'OLDERFOUND'"
add "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('{$upgrade_code}', '0.0.0', '$version', 768, 'OLDERFOUND')"

# The version of each versioned file (the exe and the DLLs), read from its
# version resource, so that the installer compares versions, not dates.
while IFS=$'\t' read -r id file_version; do
  add "UPDATE \`File\` SET \`Version\` = '$file_version', \`Language\` = '0' WHERE \`File\` = '$id'"
done < <(python3 - "$work/ids.tsv" <<'PY'
import struct, sys
for line in open(sys.argv[1], encoding="utf-8"):
    id, path = line.rstrip("\n").split("\t", 1)
    if not path.lower().endswith((".exe", ".dll")):
        continue
    data = open(path, "rb").read()
    at = data.find(b"\xbd\x04\xef\xfe")  # VS_FIXEDFILEINFO's signature
    if at < 0:
        continue
    ms, ls = struct.unpack_from("<II", data, at + 8)
    print(f"{id}\t{ms >> 16}.{ms & 0xffff}.{ls >> 16}.{ls & 0xffff}")
PY
)

# The dialogs of a double click: welcome, folder, progress, done (and the
# ends of a failed or cancelled install). /qn shows none of them.
add "CREATE TABLE \`TextStyle\` (\`TextStyle\` CHAR(72) NOT NULL, \`FaceName\` CHAR(32) NOT NULL, \`Size\` SHORT NOT NULL, \`Color\` LONG, \`StyleBits\` SHORT PRIMARY KEY \`TextStyle\`)"
add "CREATE TABLE \`Dialog\` (\`Dialog\` CHAR(72) NOT NULL, \`HCentering\` SHORT NOT NULL, \`VCentering\` SHORT NOT NULL, \`Width\` SHORT NOT NULL, \`Height\` SHORT NOT NULL, \`Attributes\` LONG, \`Title\` CHAR(128) LOCALIZABLE, \`Control_First\` CHAR(50) NOT NULL, \`Control_Default\` CHAR(50), \`Control_Cancel\` CHAR(50) PRIMARY KEY \`Dialog\`)"
add "CREATE TABLE \`Control\` (\`Dialog_\` CHAR(72) NOT NULL, \`Control\` CHAR(50) NOT NULL, \`Type\` CHAR(20) NOT NULL, \`X\` SHORT NOT NULL, \`Y\` SHORT NOT NULL, \`Width\` SHORT NOT NULL, \`Height\` SHORT NOT NULL, \`Attributes\` LONG, \`Property\` CHAR(72), \`Text\` LONGCHAR LOCALIZABLE, \`Control_Next\` CHAR(50), \`Help\` CHAR(50) LOCALIZABLE PRIMARY KEY \`Dialog_\`, \`Control\`)"
add "CREATE TABLE \`ControlEvent\` (\`Dialog_\` CHAR(72) NOT NULL, \`Control_\` CHAR(50) NOT NULL, \`Event\` CHAR(50) NOT NULL, \`Argument\` CHAR(255) NOT NULL, \`Condition\` CHAR(255), \`Ordering\` SHORT PRIMARY KEY \`Dialog_\`, \`Control_\`, \`Event\`, \`Argument\`, \`Condition\`)"
add "CREATE TABLE \`EventMapping\` (\`Dialog_\` CHAR(72) NOT NULL, \`Control_\` CHAR(50) NOT NULL, \`Event\` CHAR(50) NOT NULL, \`Attribute\` CHAR(50) NOT NULL PRIMARY KEY \`Dialog_\`, \`Control_\`, \`Event\`)"

add "INSERT INTO \`TextStyle\` (\`TextStyle\`, \`FaceName\`, \`Size\`, \`StyleBits\`) VALUES ('KorvalisText', 'Tahoma', 8, 0)"
add "INSERT INTO \`TextStyle\` (\`TextStyle\`, \`FaceName\`, \`Size\`, \`StyleBits\`) VALUES ('KorvalisTitle', 'Tahoma', 12, 1)"

title='Instalace programu Korvalis [ProductVersion]'
dialog() { # name attributes first default cancel [title]
  add "INSERT INTO \`Dialog\` (\`Dialog\`, \`HCentering\`, \`VCentering\`, \`Width\`, \`Height\`, \`Attributes\`, \`Title\`, \`Control_First\`, \`Control_Default\`, \`Control_Cancel\`) VALUES ('$1', 50, 50, 370, 180, $2, $(q "${6:-$title}"), '$3', '$4', '$5')"
}
control() { # dialog name type x y width height attributes property text next
  add "INSERT INTO \`Control\` (\`Dialog_\`, \`Control\`, \`Type\`, \`X\`, \`Y\`, \`Width\`, \`Height\`, \`Attributes\`, \`Property\`, \`Text\`, \`Control_Next\`) VALUES ('$1', '$2', '$3', $4, $5, $6, $7, $8, $(q "$9"), $(q "${10}"), $(q "${11}"))"
}
event() { # dialog control event argument condition ordering
  add "INSERT INTO \`ControlEvent\` (\`Dialog_\`, \`Control_\`, \`Event\`, \`Argument\`, \`Condition\`, \`Ordering\`) VALUES ('$1', '$2', '$3', $(q "$4"), $(q "$5"), $6)"
}
heading() { control "$1" Heading Text 15 12 340 20 196611 "" "{\\KorvalisTitle}$2" ""; }
body() { control "$1" Body Text 15 40 340 "$3" 196611 "" "$2" ""; }
button() { # dialog name x text next
  control "$1" "$2" PushButton "$3" 150 60 17 3 "" "$4" "$5"
}
line() { control "$1" Line Line 0 140 370 0 1 "" "" ""; }

dialog WelcomeDlg 7 Next Next Cancel
heading WelcomeDlg 'Vítejte'
body WelcomeDlg 'Průvodce nainstaluje program Korvalis [ProductVersion] na tento počítač: ukázku skládání dvou postupných vln. Pokračujte tlačítkem Další.' 60
line WelcomeDlg
button WelcomeDlg Next 220 '&Další >' Cancel
button WelcomeDlg Cancel 295 'Storno' Next
event WelcomeDlg Next NewDialog FolderDlg 1 1
event WelcomeDlg Cancel EndDialog Exit 1 1

dialog FolderDlg 7 Folder Install Cancel
heading FolderDlg 'Složka programu'
body FolderDlg 'Program se nainstaluje do této složky. Chcete-li jinou, napište ji sem:' 20
control FolderDlg Folder PathEdit 15 70 340 18 7 INSTALLDIR "" Back
button FolderDlg Back 145 '< &Zpět' Install
button FolderDlg Install 220 '&Instalovat' Cancel
button FolderDlg Cancel 295 'Storno' Folder
event FolderDlg Back NewDialog WelcomeDlg 1 1
event FolderDlg Install SetTargetPath INSTALLDIR 1 1
event FolderDlg Install EndDialog Return 1 2
event FolderDlg Cancel EndDialog Exit 1 1

dialog ProgressDlg 5 Cancel Cancel Cancel 'Probíhá instalace programu Korvalis [ProductVersion]'
heading ProgressDlg 'Probíhá instalace'
control ProgressDlg Action Text 15 45 340 15 196611 "" "" ""
control ProgressDlg Bar ProgressBar 15 65 340 12 65537 "" "" ""
line ProgressDlg
button ProgressDlg Cancel 295 'Storno' ""
event ProgressDlg Cancel EndDialog Exit 1 1
add "INSERT INTO \`EventMapping\` (\`Dialog_\`, \`Control_\`, \`Event\`, \`Attribute\`) VALUES ('ProgressDlg', 'Action', 'ActionText', 'Text')"
add "INSERT INTO \`EventMapping\` (\`Dialog_\`, \`Control_\`, \`Event\`, \`Attribute\`) VALUES ('ProgressDlg', 'Bar', 'SetProgress', 'Progress')"

end_dialog() { # name heading text result
  dialog "$1" 7 Finish Finish Finish
  heading "$1" "$2"
  body "$1" "$3" 60
  line "$1"
  button "$1" Finish 295 '&Dokončit' ""
  event "$1" Finish EndDialog "$4" 1 1
}
end_dialog ExitDlg 'Hotovo' 'Program Korvalis je nainstalován. Najdete ho v nabídce Start; soubory nastavení (.korvalis) se jím otevírají dvojitým kliknutím.' Return
end_dialog FatalErrorDlg 'Instalace se nezdařila' 'Program Korvalis se nenainstaloval a na počítači se nic nezměnilo.' Exit
end_dialog UserExitDlg 'Instalace přerušena' 'Instalace byla přerušena; program Korvalis se nenainstaloval.' Exit

ui_step() { add "INSERT INTO \`InstallUISequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('$1', $(q "$2"), $3)"; }
ui_step WelcomeDlg 'NOT Installed' 1230
ui_step ProgressDlg '' 1280
ui_step ExitDlg '' -1
ui_step UserExitDlg '' -2
ui_step FatalErrorDlg '' -3

msibuild "$msi" -i "$work/_ForceCodepage.idt" "${queries[@]}"
# The summary: the package's own code, Czech (1029) like the product.
msibuild "$msi" -s "Korvalis $version" "$publisher" "x64;1029" "{$package_code}"
