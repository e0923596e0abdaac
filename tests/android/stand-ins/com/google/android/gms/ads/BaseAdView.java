// Stand-in for the Google Mobile Ads SDK (play-services-ads 24.4.0), which Google publishes only on its
// own repository, out of reach of this build: the signatures the app uses, as in the SDK's reference,
// and no behaviour (tests shadow what they watch).
package com.google.android.gms.ads;
public abstract class BaseAdView extends android.view.ViewGroup {
    protected BaseAdView(android.content.Context context, int adViewType) { super(context); }
    public void setAdUnitId(String adUnitId) {}
    public void setAdSize(AdSize adSize) {}
    public void setAdListener(AdListener adListener) {}
    public void loadAd(AdRequest adRequest) {}
    public void pause() {}
    public void resume() {}
    public void destroy() {}
    @Override protected void onLayout(boolean changed, int left, int top, int right, int bottom) {}
}
