#pragma once

#include <string>

#include "host/Browser/QLxEntry.h"
#include "host/Utility/HBxGUID.h"

/// The pictures of the kinds of 3-D annotation in the browser.
struct KQx3daAnnotationGuid {
  static constexpr HBxGUID guidLinDim{"3CD81076-4145-69C0-4449-76BEE16DDD3A"};
  static constexpr HBxGUID guidAngDim{"E3B6C156-4A4F-B977-5101-FC82A173A74C"};
  static constexpr HBxGUID guidDiaDim{"5ED558C1-4EF5-B8AA-DBC5-949FF24F5D71"};
  static constexpr HBxGUID guidRadDim{"AD6A29D1-454A-3467-EEDE-3FA5F0C6E3BD"};
  static constexpr HBxGUID guidFeatureControlFrameSymbol{"BC4ED83B-4B17-5D45-A09E-779961E6D39B"};
  static constexpr HBxGUID guidSurfaceTextureSymbol{"684C4147-4BE5-3B1F-0F1E-EEA75E252952"};
  static constexpr HBxGUID guidDatumIdentifier{"473F8543-4623-A9E7-DD07-A99818B4EDD7"};
  static constexpr HBxGUID guidLeaderTextSymbol{"640B69CF-427A-CC77-E284-718A30B573F3"};
  static constexpr HBxGUID guidHoleNote{"B0D4BF97-42B0-1F07-8A4B-6EAE5480A5C5"};
  static constexpr HBxGUID guidGeneralNote{"3603838A-47EE-3824-01FB-EEBE39443500"};
  static constexpr HBxGUID guidThreadNote{"1213D7DF-4855-AE64-AA00-8384025D742D"};
  static constexpr HBxGUID guidCompositeAnnotation{"A343040C-4A05-FD6B-1B78-A9ADD9F595C7"};
  static constexpr HBxGUID guidDatumTargetSymbol{"0AC9D8F4-4ADA-E1C3-A6E8-8890CAA38DC9"};
  static constexpr HBxGUID guidWeldingSymbol{"B0A08E85-4CEA-6282-8EA5-E89E85366408"};
  static constexpr HBxGUID guidAnnotation{"2293AE8F-42EE-6B6F-1A0F-708D94ED85A4"};
  static constexpr HBxGUID guidDatumCollector{"39351C29-4857-1186-BD40-F195FF8FE27B"};
};

/// The pictures of the kinds of tolerance feature in the browser.
struct KQx3daToleranceFeatureGuid {
  static constexpr HBxGUID guidPlanarSurface{"50B77C56-4F00-8E20-2D42-62B668B7ED3A"};
  static constexpr HBxGUID guidCylindricalSurface{"E118986C-42F1-E46D-74ED-78B9F3C7B80B"};
  static constexpr HBxGUID guidConicalSurface{"24CED194-42AC-2D3C-163F-658FB7A4A914"};
  static constexpr HBxGUID guidRevolvedSurface{"F260771A-41D4-158D-873A-15B831B046F4"};
  static constexpr HBxGUID guidExtrudedSurface{"77B00655-4DF3-DC0F-955A-FEA291DA8BED"};
  static constexpr HBxGUID guidGeneralSurface{"22D91E5B-40C6-889A-904C-08A6D853C41A"};
  static constexpr HBxGUID guidSlab{"7DDCFDF6-4269-AFEB-62CF-A3801B6CE7F8"};
  static constexpr HBxGUID guidSphericalSurface{"5F04BDFC-416E-7315-82C1-5D911530CD34"};
  static constexpr HBxGUID guidTaperedSlab{"573EBE3F-409A-2FDC-E9E2-8BB492B6BF17"};
  static constexpr HBxGUID guidShaft{"E29BFCD6-410E-9A97-1B33-999779507AD3"};
  static constexpr HBxGUID guidSimpleHole{"0A64F728-4029-C091-3027-D9B83796C28D"};
  static constexpr HBxGUID guidTaperedShaft{"778AC037-4103-9A41-8E0D-7FAB662979EB"};
  static constexpr HBxGUID guidTaperedHole{"6D7A704B-4077-3A4F-F1A0-1E8D30C8A423"};
  static constexpr HBxGUID guidSlottedHole{"6A00E418-460A-E82F-662A-299311E1BCCC"};
  static constexpr HBxGUID guidTaperedSlottedHole{"AB7C9435-4D3A-C82C-FF0F-DB8AD3B8FBBD"};
  static constexpr HBxGUID guidBall{"130643B3-4521-DBD5-8269-5E83AB6F2AD4"};
  static constexpr HBxGUID guidSocket{"49DDAF6F-4EF3-9EF4-D7D1-25AC1689DF82"};
  static constexpr HBxGUID guidSlot{"EAE282AF-4308-A5D9-77D4-77BCE9454C6B"};
  static constexpr HBxGUID guidTaperedSlot{"F862F072-4952-6FEC-AFC9-DD84F746655F"};
  static constexpr HBxGUID guidPlanarGroup{"BF0FEE42-4F20-B28F-5A82-51B7132DA6FC"};
  static constexpr HBxGUID guidCylindricalGroup{"A635F9E0-4F11-EE5C-056A-A8A2462F438B"};
  static constexpr HBxGUID guidExtrudedGroup{"08CB7731-44FC-83A1-079E-359C9F17BBD0"};
  static constexpr HBxGUID guidRevolvedGroup{"5F0463AD-496B-C994-6DB8-708F9561CD30"};
  static constexpr HBxGUID guidGeneralGroup{"F4009E24-475A-790A-D1E3-6D8C80C1A3A9"};
  static constexpr HBxGUID guidLinearPattern{"D414AFE2-4C3D-2A0B-FA0E-DCB3D422F1DE"};
  static constexpr HBxGUID guidPolarPattern{"8B1CF9E1-4830-65C0-2FB9-F0AB1D983C79"};
  static constexpr HBxGUID guidRadialPattern{"4897E977-4AD7-8BE0-871A-37BD131318C1"};
  static constexpr HBxGUID guidBlindHole{"BC0865E9-4937-79F4-87D3-FFAFB573DD8C"};
  static constexpr HBxGUID guidDrilledHole{"7C14CDD7-4352-9F20-9DFB-F8A376D10F11"};
  static constexpr HBxGUID guidMultiElementHole{"9DEA3B50-43FE-8B28-A946-4DA3DFFFFCAD"};
  static constexpr HBxGUID guidCoplanarGroup{"B67511C5-463D-0815-EEEB-0A91F40B5BF4"};
  static constexpr HBxGUID guidCocylindricalGroup{"9E238C31-4B60-7D58-DC7E-BD995D6008CE"};
  static constexpr HBxGUID guidSplitDraftShaft{"E7DE0F9C-464C-8F6A-688D-AC90B6AD6105"};
  static constexpr HBxGUID guidSplitDraftHole{"3F92E51C-41B0-6AD7-AEC9-D3A196076307"};
  static constexpr HBxGUID guidSplitDraftSlab{"DF9F3638-4596-C9AF-8B4C-9BAA04692ABE"};
  static constexpr HBxGUID guidSplitDraftSlot{"C7C09BE9-4C35-9EFB-E16B-DCA1FBCAB1AB"};
  static constexpr HBxGUID guidSplitDraftSlottedHole{"2C86EB2B-4297-2918-9D9C-1ABB276428E4"};
  static constexpr HBxGUID guidParallelAxesPattern{"46B5C633-4BCA-134D-273C-CB9B2BA4B6AD"};
  static constexpr HBxGUID guidGeneralUnrestrictedFeature{"5E6A3F51-43BC-4A96-51A5-639951FB1C36"};
};

/// What the browser entries of 3-D annotations, tolerance features, datum collectors and datum reference frames show.
class KQxAnnotationBrowserUtil {
 public:
  /// By the annotation type; that of any annotation for a type without a picture of its own.
  static const HBxGUID& GetAnnotationIconGuid(uint32_t type);
  /// By the tolerance feature type; that of a composite annotation for a type without a picture of its own.
  static const HBxGUID& GetToleranceFeatureIconGuid(uint32_t type);
  /// The name, then the suffix in parentheses, for the types that carry a suffix: 0, datum identifiers (8) and datum
  /// targets (17). Other types keep the name alone.
  static std::u16string BuildFullAnnotationName(const std::u16string& name, const std::u16string& suffix,
                                                uint32_t type);
  /// Whether an entry below `root`, other than `except`, has this label; the search goes into `except`'s children.
  static bool DoesBrowserLabelExist(const ZObRef<QLxEntry>& root, std::u16string_view label,
                                    const ZObRef<QLxEntry>& except);
  /// What the entries hear of their annotations: changes 12, 13 and 14, after the fact.
  static void GetEventSet(ZObEventSet& events, ZObEventSet& timing);

  // TODO(XLx3DAnnotation): the icons through the entry icon mapper, the type, extra flags and label suffix of an entry,
  // the folder labels, finding the entry of an annotation, and the place of a datum reference frame among its
  // siblings.
};
